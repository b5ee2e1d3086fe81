// What the fighters and the battle share for the length of one battle. The battle owns it.
#pragma once

#include "comvandrelengine/classes/combat/FighterActor.h"
#include "platform/Audio.h"
#include "platform/Image.h"

#include <array>
#include <map>
#include <string>

namespace zorvane {

struct SoundEffect {
    const char* key;
    const char* file;
};

inline constexpr SoundEffect WHOOSH_SOUND{"whooshSound", "game_assets/sounds/whoosh.ogg"};
inline constexpr SoundEffect HIT_SOUND{"hitSound", "game_assets/sounds/hit.ogg"};
inline constexpr SoundEffect CHARGE_SOUND{"chargeSound", "game_assets/sounds/tesonnichargesound.ogg"};
inline constexpr SoundEffect BAG_O_MONEY_SOUND{"bagOmoneySound", "game_assets/sounds/bagomoneydrop.ogg"};
inline constexpr SoundEffect MONSTER_ATTACK_SOUND{"monsterAttackSound", "game_assets/sounds/monsterattack.ogg"};
inline constexpr SoundEffect KNOCKOUT_SOUND{"knockoutSound", "game_assets/sounds/kosound2.ogg"};
inline constexpr SoundEffect SAFARI_KNOCKOUT_SOUND{"safariknockoutSound", "game_assets/sounds/safaridie.ogg"};
inline constexpr SoundEffect MONSTER_KNOCKOUT_SOUND{"monsterKnockoutSound", "game_assets/sounds/enemykosound.ogg"};
/// The eight that every battle has.
inline constexpr std::array BATTLE_SOUNDS{
    WHOOSH_SOUND,         HIT_SOUND,      CHARGE_SOUND,          BAG_O_MONEY_SOUND,
    MONSTER_ATTACK_SOUND, KNOCKOUT_SOUND, SAFARI_KNOCKOUT_SOUND, MONSTER_KNOCKOUT_SOUND};

/// Loaded sounds by key. They are stopped and disposed of with the table.
class SoundTable {
public:
    explicit SoundTable(platform::Audio& audio) : _mAudio(audio) {}
    SoundTable(const SoundTable&) = delete;
    SoundTable& operator=(const SoundTable&) = delete;
    ~SoundTable();

    void load(const SoundEffect& effect);
    /// Those of `BATTLE_SOUNDS`; a fighter adds its own when it is made.
    void loadBattleSounds();
    /// Once, on a free channel. Silent when it has not been loaded.
    void play(const SoundEffect& effect) const;

private:
    platform::Audio& _mAudio;
    std::map<std::string, platform::SoundPtr, std::less<>> _mSounds;
};

struct BattleRecord {
    explicit BattleRecord(platform::Audio& audio) : Effects(audio) {}

    SoundTable Effects;
    platform::Handle<vandrel::FighterActor> PlayerFighter;
    platform::Handle<vandrel::FighterActor> StageBoss;
    /// Dims the stage, below the fighters, while a super move plays.
    platform::Handle<platform::Rectangle> RageDarkScreen;
};

} // namespace zorvane
