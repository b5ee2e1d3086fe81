/*
 * Supplies the text and layout of the credits to RollScreen, which does the rolling; the class
 * adds no behaviour of its own.
 */
#include "code/menus/CreditsAppState.h"

#include "code/sheets/GlobalSheet.h"

namespace zorvane {

namespace {

// A raw string, so its line breaks and blank lines reach the screen as they stand here and shape
// the layout.
constexpr const char* CREDITS = R"(— Game, Art and Music —
Vandrel

— Champions of the West —
Wembara of Nigeria
Tesona of Ghana

— Champions of the East —
Lorun of Kenya
Safari of Ethiopia

— Champions of the North and South —
Sekhoran of Egypt
Tuvo of South Africa

— Screen, Touch and Sound —
SDL2 with image, ttf and mixer
by Sam Lantinga and contributors

— Physics and Saved Games —
Box2D by Erin Catto
JSON for Modern C++ by Niels Lohmann

— Brushes and Inks —
Cairo by Keith Packard and contributors
FreeType by David Turner,
Robert Wilhelm and Werner Lemberg
libpng by Cosmin Truta and others

— Lettering —
Kaushan Script
by Pablo Impallari and Igino Marini

— Instruments —
FluidR3 Mono sound font
by Frank Wen and Michael Cowgill
FluidSynth by Peter Hanappe and others
libsndfile by Erik de Castro Lopo)";

// Kept apart from CREDITS so that it forms a block of its own, set off by blockGap.
constexpr const char* CLOSING_CREDITS = R"(— Sparring Partners —
GoogleTest by Google
Xlib by X.Org and contributors

2026
Vandrel)";

} // namespace

// The blocks are given in the order in which they are listed. The skip button's x is W less the
// button's own width, so it follows the sheet if the art changes size.
CreditsAppState::CreditsAppState(GameContext& game)
    : RollScreen(game, screens::CREDITS, "CreditsAppState_LScreen",
                 {.elementName = "ScrollingText",
                  .blocks = {CREDITS, CLOSING_CREDITS},
                  .width = 0.85 * W,
                  .align = platform::TextAlign::Center,
                  .blockGap = 40,
                  .finishLine = 140,
                  .skipButtonPosition = {W - GlobalSheetOptions.frame(frames::SKIP_BUTTON).width, 0.85 * H},
                  .successor = screens::SETTINGS}) {}

} // namespace zorvane
