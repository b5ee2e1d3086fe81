/*
 * Builds a head, a price and a stance for each playable fighter, then sends each tap on a head to
 * choose if the fighter is unlocked and to offer if not. An offer that the wallet covers notes the
 * fighter in `_mUnlockChoice` and shows the button, and buy then pays, unlocks, chooses and saves.
 * The order of construction matters: addFigures walks the stalls that addHeads made, and the
 * opening taps need both of them and the button.
 */
#include "code/menus/FighterShop.h"

#include "code/menus/MenuScreen.h"
#include "code/menus/ShopRows.h"
#include "code/sheets/GlobalSheet.h"
#include "code/sheets/SelectSheet.h"
#include "code/shell/SaveFile.h"

namespace zorvane {

using namespace vandrel;
using platform::Color;
using platform::Sprite;
using platform::SpriteSequence;

namespace {

/// A visit opens as if the heads had been tapped in this order, so the last one that is unlocked is chosen.
constexpr std::array OPENING_TAPS{FighterId::GHANA_TESONA,  FighterId::SOUTH_AFRICA_TUVO, FighterId::KENYA_LORUN_VARUTE,
                                  FighterId::EGYPT_SEKHORA, FighterId::ETHOPIA_SAFARI,    FighterId::NIGERIA_WEMBARA};

constexpr PlateButtonLayout UNLOCK_BUTTON{.name = "UnlockFighterButtonUI",
                                          .position = {0.4 * W, 0.85 * H},
                                          .labelName = "UnlockBitmapTextUI",
                                          .labelFrame = frames::UNLOCK_LABEL,
                                          .labelPosition = {0.43 * W, 0.87 * H}};

constexpr Vec2 WALLET_POSITION{0.06 * W, 0.01 * H};
constexpr double WALLET_SCALE = 0.8;

constexpr double HEAD_SCALE = 0.85;
// The second of the two frames, locked and unlocked, that addHeads gives each head; frames are
// counted from 1.
constexpr int UNLOCKED_HEAD_FRAME = 2;
constexpr Color PASSED_OVER_TINT = Color::grey(0.7);
constexpr Color ON_OFFER_TINT{0, 0.5, 0};

constexpr double PRICE_INDENT = 0.03 * W;
constexpr double PRICE_FONT_SIZE = 40;
constexpr double PRICE_STROKE_WIDTH = 5;
constexpr Color PRICE_COLOR{1, 0.84, 0.2};

} // namespace

FighterShop::FighterShop(GameContext& game, Scene& scene)
    : _mGame(game), _mScene(scene), _mFighterSelect(game.platform.audio().loadSound(FIGHTER_SELECT_SOUND_FILE)),
      _mWallet(game, scene, WALLET_POSITION, WALLET_SCALE) {
    addHeads();
    addFigures();
    _mUnlockButton.emplace(game, scene, UNLOCK_BUTTON, [this] { buy(); }).setVisible(false);
    // Tapping all six sets up the whole screen: each unlocked head gets its unlocked frame from
    // choose, and each locked one shows its price through offer. With Wembara alone unlocked, five
    // taps make offers and the sixth chooses.
    for (const FighterId fighter : OPENING_TAPS)
        tapHead(fighter);
}

FighterShop::~FighterShop() {
    _mGame.platform.audio().dispose(_mFighterSelect);
}

void FighterShop::addHeads() {
    platform::Group& layer = _mScene.getLayer(SCENE_UI_LAYER);
    const platform::TextStyle priceStyle{
        .font = _mGame.settings.GameBaseFont, .size = PRICE_FONT_SIZE, .strokeWidth = PRICE_STROKE_WIDTH};
    for (const FighterId fighter : PLAYABLE_FIGHTERS) {
        const ShopRow& row = shopRow(fighter);
        const frames::Head art = frames::head(fighter);
        // Creates the entry. References into a std::map stay valid as others are added.
        Stall& stall = _mStalls[fighter];

        stall.head =
            layer.add<Sprite>(_mGame.GlobalSheetIconImageSheet, SpriteSequence{.frames = {art.locked, art.unlocked}});
        stall.head->setPosition(row.headPosition).scaleBy(HEAD_SCALE);
        addButton(_mScene, row.headName, *stall.head, [this, fighter] { tapHead(fighter); });

        stall.price = layer.add<platform::Text>(std::to_string(FighterUnlockPriceList(fighter)), priceStyle);
        stall.price->setPosition({row.headPosition.x + PRICE_INDENT, row.priceTop}).setTint(PRICE_COLOR);
        _mScene.addToUI(row.priceName, *stall.price, UIKind::DisplayOnly).hide();
    }
}

void FighterShop::addFigures() {
    platform::Group& layer = _mScene.getLayer(SCENE_UI_LAYER);
    const platform::ImageSheetPtr sheet = _mGame.platform.display().requireSheet(SelectFighterStanceSheetOptions);
    // One sprite holds all the name plates, and choose picks the frame.
    _mNames = layer.add<Sprite>(
        sheet, SpriteSequence{.frames = platform::frameRange(FIRST_NAME_PLATE_FRAME, LAST_NAME_PLATE_FRAME)});
    _mScene.addToUI("FighterNamesCollectionUI", *_mNames, UIKind::DisplayOnly).setPosition(NAME_PLATE_CORNER);

    for (auto& [fighter, stall] : _mStalls) {
        const SelectFigure& figure = selectFigure(fighter);
        stall.stance = layer.add<Sprite>(sheet, figure.stance);
        _mScene.addToUI(shopRow(fighter).stanceName, *stall.stance, UIKind::DisplayOnly).hide();
        stall.stance->setAnchor(platform::BOTTOM_CENTER).setPosition(figure.position).scaleBy(figure.scale);
    }
}

void FighterShop::tapHead(FighterId fighter) {
    if (_mGame.statistics.FighterSelectionStatus.contains(fighter))
        choose(fighter);
    else
        offer(fighter);
}

void FighterShop::choose(FighterId fighter) {
    _mStalls.at(fighter).head->setFrame(UNLOCKED_HEAD_FRAME);
    _mNames->setFrame(selectFigure(fighter).namePlateFrame);
    tintHeads(fighter, platform::WHITE, PASSED_OVER_TINT);
    for (const auto& [owner, stall] : _mStalls) {
        stall.stance->setVisible(owner == fighter);
        if (owner == fighter)
            stall.stance->play();
        else
            stall.stance->pause();
    }
    // An empty _mChosen differs from every fighter, so the first choice of a visit sounds too,
    // while a second tap on the chosen head is silent.
    if (_mChosen != fighter)
        _mGame.platform.audio().play(_mFighterSelect);
    _mChosen = _mGame.FighterSelection = fighter;
}

// The price shows whether or not the wallet covers it, and a wallet that holds exactly the price
// is enough. When it falls short, _mUnlockChoice keeps its old value, but the button is hidden and
// so cannot act on it.
void FighterShop::offer(FighterId fighter) {
    _mStalls.at(fighter).price->setVisible(true);
    const bool isAffordable = FighterUnlockPriceList(fighter) <= _mGame.statistics.SavedCollectedCoins;
    _mUnlockButton->setVisible(isAffordable);
    if (isAffordable) {
        tintHeads(fighter, ON_OFFER_TINT, platform::WHITE);
        _mUnlockChoice = fighter;
    }
}

// Does not check the price again: it relies on offer, which shows the button only for a fighter
// that the wallet covers.
void FighterShop::buy() {
    GameStatisticsStorage& statistics = _mGame.statistics;
    statistics.SavedCollectedCoins -= FighterUnlockPriceList(_mUnlockChoice);
    statistics.FighterSelectionStatus.insert(_mUnlockChoice);
    choose(_mUnlockChoice);
    // Saved after both the coins and the unlocked fighter have changed, so that the file holds the
    // payment together with what it bought.
    SaveGameProgress(_mGame.platform, statistics);
    _mWallet.showCoins(statistics.SavedCollectedCoins);
    _mStalls.at(_mUnlockChoice).price->setVisible(false);
    // The fighter in _mUnlockChoice is no longer locked, so the button must not stay up for it.
    _mUnlockButton->setVisible(false);
}

void FighterShop::tintHeads(FighterId fighter, Color own, Color others) {
    for (const auto& [owner, stall] : _mStalls)
        stall.head->setTint(owner == fighter ? own : others);
}

} // namespace zorvane
