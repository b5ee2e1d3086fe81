// The picture behind every menu: a meeting ground on the plains at nightfall, between two carved posts.
#pragma once

#include "tools/art/paint/Canvas.h"

namespace art::ui {

void paintMenuBackdrop(Canvas& canvas);

} // namespace art::ui
