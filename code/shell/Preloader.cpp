#include "code/shell/Preloader.h"

#include "code/fighters/BattleRecord.h"
#include "code/fighters/playable/Playables.h"
#include "code/sheets/FighterFigure.h"
#include "code/sheets/LoadScreenSheet.h"
#include "code/sheets/NarratorSheet.h"
#include "code/sheets/SelectSheet.h"

#include <algorithm>

namespace zorvane {

namespace {

enum class Pace {
    AtOnce,
    ASheetAFrame, ///< Reading a large sheet takes a good part of a frame.
};

struct Warming {
    Moment warmedAt;
    std::vector<const platform::SheetLayout*> sheets;
    bool isChosenFightersSheets = false; ///< In place of `sheets`.
    Pace pace = Pace::AtOnce;
    /// Sounds stay decoded for the rest of the run.
    std::vector<const char*> sounds;
    /// Empty for what is held for the rest of the run.
    std::vector<Moment> letGoAt;
};

std::vector<const char*> battleSounds() {
    std::vector<const char*> files;
    for (const SoundEffect& sound : BATTLE_SOUNDS)
        files.push_back(sound.file);
    for (const SoundEffect& sound : playables::OWN_SOUNDS)
        files.push_back(sound.file);
    return files;
}

const std::vector<Warming>& warmings() {
    static const std::vector<Warming> table{
        // The fighter-select sheet is the largest picture of the menus, and its screen follows the story and every
        // won stage: decoding it there would hold up the change. Every battle's sounds and every fighter's own take
        // a few mebibytes; decoding them as each battle loads would hold up its loading screen's frames.
        {.warmedAt = Moment::GameMade, .sheets = {&SelectFighterStanceSheetOptions}, .sounds = battleSounds()},
        // Every screen puts up the loading screen's sheet while it builds, and every battle's loading screen shows
        // it; the start and select screens play these sounds. Warmed while the logo shows, and not in the frame
        // that builds it, so that the logo comes as soon as it can, and not at the end of a fight, which keeps the
        // fights free of reading files.
        {.warmedAt = Moment::LogoShown,
         .sheets = {&LoadScreenSheetOptions},
         .sounds = {START_SOUND_FILE, FIGHTER_SELECT_SOUND_FILE}},
        // Decoded while the start screen shakes, so that it is ready by the story's first frame.
        {.warmedAt = Moment::PlayPressed, .sheets = {&StoryNarratorSheetOptions}, .letGoAt = {Moment::StoryBuilt}},
        // Read while the fight button's shake runs, so that the frame that makes the player's fighter reads no file.
        {.warmedAt = Moment::FightPressed,
         .isChosenFightersSheets = true,
         .pace = Pace::ASheetAFrame,
         .letGoAt = {Moment::PlayerMade, Moment::BattleUnloaded}},
    };
    return table;
}

} // namespace

Preloader::Preloader(platform::Platform& platform, const FighterId& chosenFighter)
    : _mPlatform(platform), _mChosenFighter(chosenFighter), _mHeld(warmings().size()) {}

void Preloader::reach(Moment moment) {
    const std::vector<Warming>& table = warmings();
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (std::ranges::find(table[row].letGoAt, moment) != table[row].letGoAt.end())
            _mHeld[row] = {};
        const bool isHeldForTheRun = table[row].letGoAt.empty() && _mHeld[row].isWarmed;
        if (table[row].warmedAt == moment && !isHeldForTheRun)
            warm(row);
    }
}

void Preloader::warm(std::size_t row) {
    const Warming& warming = warmings()[row];
    Held& held = _mHeld[row] = {.isWarmed = true};
    if (warming.isChosenFightersSheets)
        for (const FighterSheet& sheet : fighterFigure(_mChosenFighter).sheets)
            held.unread.push_back(sheet.layout);
    else
        held.unread = warming.sheets;
    for (const char* sound : warming.sounds)
        _mPlatform.audio().keepDecoded(sound);
    if (warming.pace == Pace::AtOnce)
        while (!held.unread.empty())
            readNextSheet(held);
}

void Preloader::update() {
    for (Held& held : _mHeld)
        if (!held.unread.empty())
            readNextSheet(held);
}

void Preloader::readNextSheet(Held& held) {
    held.sheets.push_back(_mPlatform.display().loadSheet(*held.unread.front()));
    held.unread.erase(held.unread.begin());
}

const std::vector<platform::ImageSheetPtr>& Preloader::sheetsWarmedAt(Moment moment) const {
    const std::vector<Warming>& table = warmings();
    const auto row = std::ranges::find(table, moment, &Warming::warmedAt);
    return _mHeld.at(static_cast<std::size_t>(row - table.begin())).sheets;
}

} // namespace zorvane
