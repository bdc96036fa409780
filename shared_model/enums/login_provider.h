#pragma once
// Accounts, platforms, localisation keys and notifications.
// Values and widths are shared with the server and the stored balance data: never renumber.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Base::Types::Enums {

// Declared as flags, although the values are consecutive numbers.
ORV_ENUM(LoginProvider, uint8_t, "Common.Base.Types.Enums", None = 0, Guest = 1, Name = 2, IOS = 3, Google = 4,
         Facebook = 5, Simulation = 6)

ORV_ENUM(DevicePlatformType, uint8_t, "Common.Base.Types.Enums", Engine = 0, Ios = 1, Android = 2, None = 3)

// Flags.
ORV_ENUM(GenderEnum, uint8_t, "Common.Base.Types.Enums", None = 0, Male = 1, Female = 2, All = 255)

ORV_ENUM(LocalizationEnum, uint8_t, "Common.Base.Types.Enums", PrivatePolicyLink = 1, TermsOfUseLink = 2,
         StarsBarHint = 3, MasterBonusCombo = 4, RodHint = 5, FirstNPCName = 6, LureHint = 7, MainDuelUnlockHint = 8,
         SecondaryDuelUnlockHint = 9, BaseDuelUnlockHint = 10)

ORV_ENUM(NotificationMessageType, int32_t, "Common.Base.Types.Enums")

}  // namespace Common::Base::Types::Enums
