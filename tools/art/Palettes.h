// The colours of the six heroes, which a fighter's sprites and its portrait share.
#pragma once

#include "tools/art/paint/Colour.h"

namespace art::palettes {

namespace wembara {
// Each hero has a namespace of its own, so that SKIN can name six different colours. Code that
// opens two of these namespaces at once has to qualify SKIN, or the name is ambiguous.
inline constexpr Colour SKIN = rgb(0x9c5c38);
inline constexpr Colour INDIGO = rgb(0x2a3c9c);
inline constexpr Colour RESIST = rgb(0xc4dcff);
inline constexpr Colour CORAL = rgb(0xff5230);
} // namespace wembara

namespace tesona {
// The constants are inline because several source files may include this header: they then share
// one object for each colour instead of keeping a copy apiece.
inline constexpr Colour SKIN = rgb(0x905432);
} // namespace tesona

namespace lorun {
inline constexpr Colour SKIN = rgb(0x74442a);
inline constexpr Colour OCHRE = rgb(0xa8381a);
inline constexpr Colour SKY = rgb(0x2a8fd8);
inline constexpr Colour ORANGE = rgb(0xff8a1c);
} // namespace lorun

namespace sekhoran {
inline constexpr Colour SKIN = rgb(0xb87644);
inline constexpr Colour LAPIS = rgb(0x1c48b8);
inline constexpr Colour FAIENCE = rgb(0x26bcae);
inline constexpr Colour BRIGHT_GOLD = rgb(0xffc832);
inline constexpr Colour LINEN = rgb(0xfffaec);
} // namespace sekhoran

namespace tuvo {
inline constexpr Colour SKIN = rgb(0xa2643c);
inline constexpr Colour TURQUOISE = rgb(0x12b5c4);
inline constexpr Colour PINK = rgb(0xf0407e);
inline constexpr Colour YELLOW = rgb(0xffd226);
// Not the same as the FLAME of the fire bird, which is 0xff6a14, so neither can stand in for the
// other.
inline constexpr Colour FLAME = rgb(0xff5a14);
inline constexpr Colour JET = rgb(0x1e1a2c);
} // namespace tuvo

namespace safari {
inline constexpr Colour SKIN = rgb(0x945a38);
inline constexpr Colour COTTON = rgb(0xfcf8f2);
inline constexpr Colour LIGHTNING = rgb(0x6fe4ff);
inline constexpr Colour LOCKS = rgb(0x2c2234);
inline constexpr Colour GREY_LOCKS = rgb(0x8c90a8);
} // namespace safari

} // namespace art::palettes
