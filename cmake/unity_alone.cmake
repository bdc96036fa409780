# The sources a module library's unity build compiles alone (paths from the
# project's root): each declares at namespace scope a name that a source of
# its batch declares too, a file's own helper, alias or service slot, which
# is that file's to name as it likes.
set(ORV_UNITY_ALONE
  game/services/balancing/game_balancing_provider_installer.cpp
  game/services/localisation/measurement_provider.cpp
  game/startup/bindings/asset_bindings.cpp
  game/startup/fish_templates.cpp
  game/state_machine/fishing_game_state_machine.cpp
  game/tutorial/framework/lesson_constructions.cpp
  game/tutorial/framework/override_chest_and_later_rows.cpp
  game/tutorial/framework/override_duel_hint_rows.cpp
  game/tutorial/framework/override_fight_rows.cpp
  game/tutorial/framework/override_menu_rows.cpp
  game/tutorial/framework/override_success_and_booster_rows.cpp
  libs/serializer/base_library.cpp
  libs/serializer/builtin_arrays.cpp
  libs/serializer/builtin_arrays2d.cpp
  libs/serializer/builtin_lists.cpp
  platform/engine/application_quit.cpp
  platform/engine/engine_random.cpp
  platform/sdk/url_opener.cpp
  platform/system/device_culture.cpp
  tools/local_server/daily_challenge_rules.cpp
  tools/local_server/duel_rules.cpp
  tools/local_server/shop_rules.cpp
  tools/local_server/startup_reply.cpp
)
