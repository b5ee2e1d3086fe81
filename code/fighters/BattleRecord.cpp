#include "code/fighters/BattleRecord.h"

namespace zorvane {

SoundTable::~SoundTable() {
    for (auto& [key, sound] : _mSounds)
        _mAudio.dispose(sound);
}

void SoundTable::load(const SoundEffect& effect) {
    _mSounds[effect.key] = _mAudio.loadSound(effect.file);
}

void SoundTable::loadBattleSounds() {
    for (const SoundEffect& effect : {WHOOSH_SOUND, HIT_SOUND, CHARGE_SOUND, BAG_O_MONEY_SOUND, MONSTER_ATTACK_SOUND,
                                      KNOCKOUT_SOUND, SAFARI_KNOCKOUT_SOUND, MONSTER_KNOCKOUT_SOUND})
        load(effect);
}

void SoundTable::play(const SoundEffect& effect) const {
    if (const auto found = _mSounds.find(std::string_view(effect.key)); found != _mSounds.end())
        _mAudio.play(found->second);
}

} // namespace zorvane
