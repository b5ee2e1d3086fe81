// What one fighter looks like. The body is painted from back to front, and a character dresses each part as its turn
// comes.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/fighters/body/Face.h"
#include "tools/art/fighters/body/Ornaments.h"

#include <memory>
#include <optional>

namespace art::fighters {

struct Looks {
    Build build;
    Flesh flesh;
    Features features;
    Colour accent; ///< Of the trails of its blows, and of its aura.
};

/// What a character wears and carries on each part of the body, in the order in which the parts are painted. The head's
/// dressing is the face and all that goes with it.
enum class Dressing { Back, FarArm, FarHand, Hair, FarLeg, Trunk, NearLeg, Hips, Head, NearArm, NearHand };

class Character {
public:
    explicit Character(const Looks& looks) : _mLooks(looks) {}
    virtual ~Character() = default;

    const Looks& looks() const { return _mLooks; }
    /// The whole figure, standing on y 0, but for the dressing `bare` if there is one.
    void paint(Canvas& canvas, const Skeleton& skeleton, std::optional<Dressing> bare = {}) const;

private:
    /// Capes and loose ends.
    virtual void dressBack(Canvas&, const Skeleton&) const {}
    /// Long hair and whatever else trails from the head, behind the body.
    virtual void dressHair(Canvas&, const Skeleton&) const {}
    virtual void dressArm(Canvas& canvas, const Limb& arm) const = 0;
    /// What the hand holds, over the arm.
    virtual void dressHand(Canvas&, const Limb&) const {}
    virtual void dressLeg(Canvas& canvas, const Limb& leg) const = 0;
    /// Under the near leg.
    virtual void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const = 0;
    /// Over both legs.
    virtual void dressHips(Canvas& canvas, const Skeleton& skeleton) const = 0;
    /// Paints the face and what is worn with it, in the head's measures.
    virtual void dressHead(Canvas& canvas, const Face& face) const = 0;
    /// Muscles are not seen through bandages or a suit, so such a body is painted in something other than its skin.
    virtual Flesh bodyFlesh() const { return _mLooks.flesh; }

    void paintDressedArm(Canvas& canvas, const Limb& arm, bool dressed, bool holding) const;
    void paintDressedLeg(Canvas& canvas, const Limb& leg, bool dressed) const;
    void paintFace(Canvas& canvas, const Skeleton& skeleton) const;

    Looks _mLooks;
};

const Character& characterOf(zorvane::FighterId id);

std::unique_ptr<Character> makeWembara();
std::unique_ptr<Character> makeTesona();
std::unique_ptr<Character> makeLorun();
std::unique_ptr<Character> makeSekhoran();
std::unique_ptr<Character> makeTuvo();
std::unique_ptr<Character> makeSafari();
std::unique_ptr<Character> makeZuluWarrior();
std::unique_ptr<Character> makeAshantiWarrior();
std::unique_ptr<Character> makeMasaiWarrior();
std::unique_ptr<Character> makeMummy();
std::unique_ptr<Character> makeNaijaNinja();

} // namespace art::fighters
