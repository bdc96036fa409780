#pragma once
// Preprocessor iteration for the declaration macros: ORV_PP_FOR_EACH(m, ctx, a, b, ...)
// expands to m(ctx, a) m(ctx, b) ...; ORV_PP_COUNT(a, b, ...) counts its arguments.
// Each nesting level multiplies the number of rescans by four: 4^4 = 256
// rescans reach 256 arguments (the largest enum has 199 members). Every rescan
// walks the whole list, so the depth is kept no deeper than needed; a longer
// list leaves an unexpanded ORV_PP_FOR_EACH_AGAIN behind and fails to compile.

#define ORV_PP_PARENS ()
#define ORV_PP_EXPAND(...) ORV_PP_EXPAND4(ORV_PP_EXPAND4(ORV_PP_EXPAND4(ORV_PP_EXPAND4(__VA_ARGS__))))
#define ORV_PP_EXPAND4(...) ORV_PP_EXPAND3(ORV_PP_EXPAND3(ORV_PP_EXPAND3(ORV_PP_EXPAND3(__VA_ARGS__))))
#define ORV_PP_EXPAND3(...) ORV_PP_EXPAND2(ORV_PP_EXPAND2(ORV_PP_EXPAND2(ORV_PP_EXPAND2(__VA_ARGS__))))
#define ORV_PP_EXPAND2(...) ORV_PP_EXPAND1(ORV_PP_EXPAND1(ORV_PP_EXPAND1(ORV_PP_EXPAND1(__VA_ARGS__))))
#define ORV_PP_EXPAND1(...) __VA_ARGS__

#define ORV_PP_FOR_EACH(macro, ctx, ...) __VA_OPT__(ORV_PP_EXPAND(ORV_PP_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define ORV_PP_FOR_EACH_HELPER(macro, ctx, a1, ...) \
  macro(ctx, a1) __VA_OPT__(ORV_PP_FOR_EACH_AGAIN ORV_PP_PARENS(macro, ctx, __VA_ARGS__))
#define ORV_PP_FOR_EACH_AGAIN() ORV_PP_FOR_EACH_HELPER

#define ORV_PP_COUNT_ONE_(ctx, a) +1
#define ORV_PP_COUNT(...) (0 ORV_PP_FOR_EACH(ORV_PP_COUNT_ONE_, _, __VA_ARGS__))
