// A hit counts only when a contact begins, so every attack holds its limb well back, throws it out for a few frames
// and takes it back again. The art tool poses the drawn limb from these same numbers.
//
// A combo's next step may start at three quarters of an animation, so each blow lands before that.
#include "code/sheets/FighterFigure.h"

#include <initializer_list>

namespace zorvane {

namespace {

using vandrel::CollisionAnimations;
using vandrel::CollisionKeyFrame;
using vandrel::PartOffset;
using KeyFrames = std::vector<CollisionKeyFrame>;

constexpr const char* ARM = "ARM";
constexpr const char* TORSO = "TORSO";
constexpr const char* FOOT = "FOOT";

/// Along the fighter's own back: clear of an opponent in front however close it stands, and harmless to one behind.
constexpr PartOffset DRAWN_BACK{-20, 0, 0};

struct Blow {
    const char* part;
    int firstFrame;
    int lastFrame;
    PartOffset offset;
};

CollisionKeyFrame keyFrame(int frame, PartOffset arm, PartOffset torso, PartOffset foot) {
    return {frame, {{ARM, arm}, {TORSO, torso}, {FOOT, foot}}};
}

KeyFrames attack(std::initializer_list<Blow> blows) {
    CollisionKeyFrame ready = keyFrame(1, {}, {}, {});
    for (const Blow& blow : blows)
        ready.regions[blow.part] = DRAWN_BACK;

    std::map<int, vandrel::PartOffsets> byFrame{{1, ready.regions}};
    for (const Blow& blow : blows) {
        byFrame[blow.firstFrame] = ready.regions;
        byFrame[blow.firstFrame][blow.part] = blow.offset;
        byFrame[blow.lastFrame + 1] = ready.regions;
    }

    KeyFrames keyFrames;
    for (const auto& [frame, regions] : byFrame)
        keyFrames.push_back({frame, regions});
    return keyFrames;
}

KeyFrames hand(int firstFrame, int lastFrame, PartOffset offset) {
    return attack({{ARM, firstFrame, lastFrame, offset}});
}

KeyFrames foot(int firstFrame, int lastFrame, PartOffset offset) {
    return attack({{FOOT, firstFrame, lastFrame, offset}});
}

CollisionAnimations nigeria() {
    return {
        {"PUNCH", hand(4, 6, {52, 12, -90})},
        {"KICK", foot(4, 6, {58, -10, -108})},
        {"DASHFOREWARD", hand(1, 4, {50, 45, -90})},
        // The kick combo joins this step at frame 4 and the next at frame 2.
        {"COMBOSEQ1", attack({{ARM, 2, 2, {60, 10, -90}}, {FOOT, 4, 4, {80, -10, -105}}})},
        {"COMBOSEQ2", foot(3, 3, {90, -40, -118})},
        {"COMBOSEQ3", foot(5, 6, {85, -40, -85})},
    };
}

CollisionAnimations ghana() {
    return {
        {"PUNCH", hand(4, 6, {52, 15, -90})},
        {"KICK", foot(4, 6, {48, 20, -100})},
        {"DASHFOREWARD", hand(1, 4, {35, 30, -90})},
        {"COMBOSEQUENCE1", hand(3, 4, {52, 10, -90})},
        {"COMBOSEQUENCE2", hand(3, 4, {35, 5, -90})},
        {"COMBOSEQUENCE3", foot(3, 4, {50, 35, -75})},
        {"COMBOSEQUENCE4", hand(3, 4, {45, 45, -118})},
        // The finisher acts from frame 3.
        {"COMBOSEQUENCE5", hand(3, 5, {52, 15, -72})},
    };
}

CollisionAnimations kenya() {
    return {
        {"STANCE",
         {keyFrame(1, {-30, 50, -98}, {50, 0, 0}, {}), keyFrame(2, {-30, 50, -95}, {50, 0, 0}, {}),
          keyFrame(3, {-30, 50, -90}, {50, 0, 0}, {}), keyFrame(8, {-30, 50, -95}, {50, 0, 0}, {})}},
        {"BLOCK",
         {keyFrame(1, {50, 0, 0}, {50, 0, 0}, {}), keyFrame(2, {0, 0, -45}, {50, 0, 0}, {}),
          keyFrame(3, {0, 0, -60}, {50, 0, 0}, {}), keyFrame(4, {0, 0, -45}, {50, 0, 0}, {}),
          keyFrame(8, {50, 0, 0}, {50, 0, 0}, {})}},
        {"KICK",
         {keyFrame(1, {}, {}, {}), keyFrame(2, {}, {}, {0, -20, 20}), keyFrame(4, {}, {}, {50, -20, -90}),
          keyFrame(5, {}, {-20, 0, -20}, {30, -20, -35}), keyFrame(6, {}, {}, {0, -20, 20}), keyFrame(9, {}, {}, {})}},
        {"PUNCH",
         {keyFrame(1, {0, -10, -130}, {}, {}), keyFrame(2, {0, -10, -98}, {20, 0, 20}, {}),
          keyFrame(4, {50, -10, -90}, {20, 0, 20}, {}), keyFrame(5, {0, -10, -88}, {20, 0, 20}, {}),
          keyFrame(7, {50, -10, -90}, {20, 0, 20}, {}), keyFrame(8, {50, -10, -90}, {20, 0, 20}, {}),
          keyFrame(9, {0, -10, -130}, {}, {})}},
        // The torso stays where the stance has it, or going back there would walk into the same blow again.
        {"DIZZY", {keyFrame(1, {}, {50, 0, 0}, {})}},
        {"DASHFOREWARD", hand(1, 4, {90, 45, -90})},
        {"COMBOSEQ1", hand(4, 8, {90, 35, -90})},
        {"COMBOSEQ2", foot(4, 7, {92, -25, -103})},
        {"COMBOSEQ3", foot(4, 7, {85, -85, -90})},
        {"COMBOSEQ4", hand(4, 7, {90, 35, -72})},
    };
}

/// A slide outruns the victim that it pushes, and would strike it eight times over on its way across the stage. So
/// after its first stretch the foot, which alone strikes with this move, passes underneath everybody, while the body
/// stays where it is drawn, to be struck and to pick things up.
KeyFrames slide() {
    constexpr PartOffset UNDERFOOT{0, 350, 0};
    return {keyFrame(1, {}, {}, {35, 105, -85}), keyFrame(3, {}, {}, UNDERFOOT)};
}

/// Holds the limb that does not strike out of the way for the whole attack.
KeyFrames sparing(KeyFrames keyFrames, const char* idlePart, PartOffset offset) {
    for (CollisionKeyFrame& keyFrame : keyFrames)
        keyFrame.regions[idlePart] = offset;
    return keyFrames;
}

CollisionAnimations egypt() {
    constexpr PartOffset TUCKED{-60, 0, 0};
    return {
        {"PUNCH", sparing(hand(6, 7, {28, 5, -90}), FOOT, TUCKED)},
        {"KICK", sparing(foot(6, 7, {32, 0, -108}), ARM, TUCKED)},
        {"SLIDE", slide()},
        {"DASHFOREWARD", hand(1, 4, {70, 35, -90})},
        {"COMBOSEQ1", foot(4, 7, {58, 0, -98})},
        // Any longer, and the rising foot would catch its victim again and push it out of the finisher's reach.
        {"COMBOSEQ2", foot(3, 3, {58, -5, -108})},
        // The finisher acts on frame 5 alone. By then the fighter is high in the air, so it kicks downwards.
        {"COMBOSEQ3", foot(5, 7, {75, 40, -70})},
    };
}

CollisionAnimations southAfrica() {
    return {
        {"PUNCH", hand(5, 7, {65, -10, -90})},
        {"KICK", foot(4, 7, {70, -10, -110})},
        {"DASHFOREWARD", foot(1, 4, {65, 0, -90})},
        {"COMBOSEQ1", hand(3, 6, {55, 25, -118})},
        {"COMBOSEQ2", foot(3, 4, {72, 85, -78})},
        // The finisher acts from frame 5.
        {"COMBOSEQ3", foot(5, 6, {70, -45, -92})},
    };
}

CollisionAnimations ethiopia() {
    return {
        {"PUNCH", hand(4, 6, {75, 10, -90})},        {"KICK", foot(5, 8, {90, 30, -104})},
        {"DASHFOREWARD", hand(1, 4, {85, 35, -90})}, {"COMBOSEQ1", foot(6, 8, {58, 30, -112})},
        {"COMBOSEQ2", foot(8, 12, {55, 135, -78})},  {"COMBOSEQ3", foot(9, 13, {55, -10, -92})},
        {"COMBOSEQ4", foot(5, 6, {55, 25, -98})},
    };
}

/// Minions strike late in their animations, so that a player can see the blow coming.
CollisionAnimations minion(PartOffset punch, PartOffset kick) {
    return {{"PUNCH", hand(7, 8, punch)}, {"KICK", foot(7, 8, kick)}};
}

CollisionAnimations zulu() {
    CollisionAnimations animations = minion({28, 35, -88}, {28, -10, -98});
    animations["JUMPKICK"] = foot(7, 8, {28, -25, -88});
    return animations;
}

} // namespace

const std::map<std::string, CollisionAnimations>& FighterCollisionAnimations() {
    static const std::map<std::string, CollisionAnimations> TABLE{
        {"LorunVaruto", kenya()},
        {"KobalTesona", ghana()},
        {"TuvoZekro", southAfrica()},
        {"Wembara", nigeria()},
        {"Sekhoran", egypt()},
        {"Safari", ethiopia()},
        {"AshantiWarrior", minion({28, 10, -90}, {28, 10, -100})},
        {"MasaiWarrior", minion({28, -15, -90}, {28, -10, -102})},
        {"MummyWarrior", minion({28, -5, -88}, {28, 5, -90})},
        {"NaijaNinjaWarrior", minion({28, 10, -90}, {30, 0, -110})},
        {"ZuluWarrior", zulu()},
    };
    return TABLE;
}

} // namespace zorvane
