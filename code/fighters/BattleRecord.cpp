/*
 * Loads sounds under their keys, plays them by key and disposes of them with the table.
 */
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
    for (const SoundEffect& effect : BATTLE_SOUNDS)
        load(effect);
}

void SoundTable::play(const SoundEffect& effect) const {
    // An unknown key finds nothing and adds no entry.
    if (const auto found = _mSounds.find(std::string_view(effect.key)); found != _mSounds.end())
        _mAudio.play(found->second);
}

} // namespace zorvane
