/*
 * Turns a written piece into timed notes, one list for each player. Every part is read, repeated
 * to fill its section and cut where its ending begins; then its player resolves each mark against
 * the chart, checks the pitches and adds the notes to its list. A performer lives through the
 * whole piece, so its dice and notes carry on from section to section, and the order in which
 * parts are played affects the result. Faults gather the bar, player and section on their way out.
 */
#include "tools/sound/score/Performance.h"

#include "tools/sound/audio/Dice.h"
#include "tools/sound/score/Harmony.h"
#include "tools/sound/score/Notation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr double TIMING_SPREAD = 0.004;
constexpr double TOUCH_SPREAD = 0.05;
constexpr double OFF_BEAT_FORCE = 0.95;
constexpr double STRUM_GAP = 0.004;
constexpr double ROLL_FORCE = 0.8;
constexpr int ROLL_STROKES_PER_PULSE = 2;
constexpr double DRUM_RING = 1.5;
constexpr int HARDEST_VELOCITY = 127;

// In seconds: at 108 beats a minute and four pulses to the beat, 60 / 108 / 4 is about 0.139.
double pulseLength(const Piece& piece) {
    return 60 / piece.tempo / piece.metre.pulsesPerBeat;
}

/// The chord at each pulse of one pass through the chart.
std::vector<NoteSet> readChart(std::string_view chart, int pulsesPerBar) {
    std::vector<NoteSet> chords;
    for (const std::string_view bar : split(chart, '|')) {
        const std::vector<std::string_view> symbols = split(bar, ' ');
        // Symbols share the bar by integer division: two in sixteen pulses change at pulse 8,
        // three at pulses 6 and 11.
        for (int pulse = 0; pulse < pulsesPerBar; ++pulse)
            chords.push_back(NoteSet::chord(symbols.at(pulse * symbols.size() / pulsesPerBar)));
    }
    if (chords.empty())
        throw std::invalid_argument("the chart is empty");
    return chords;
}

/// The marks of a part over a whole section.
std::vector<Mark> layOut(const Part& part, const Instrument& instrument, int bars, int pulsesPerBar) {
    const int length = bars * pulsesPerBar;
    const Phrase phrase = readPhrase(part.notation, instrument, pulsesPerBar);
    const Phrase ending = readPhrase(part.ending, instrument, pulsesPerBar);
    // An empty phrase must be refused first, as it would divide by zero here and never advance the
    // loop below. A part played once need not divide the section evenly.
    if (phrase.pulses == 0 || std::max(phrase.pulses, ending.pulses) > length ||
        (!part.once && length % phrase.pulses != 0))
        throw std::invalid_argument(std::to_string(phrase.pulses / pulsesPerBar) + " bars do not fit the section");

    std::vector<Mark> marks;
    const auto place = [&marks](const Phrase& source, int start, int end) {
        for (Mark mark : source.marks) {
            mark.pulse += start;
            // A mark that runs past the end is shortened. One that starts at or after it gets zero
            // or fewer pulses and is dropped, as when pulse 20 of a pass from 96 lands on 116 with
            // the ending at 112.
            mark.pulses = std::min(mark.pulses, end - mark.pulse);
            if (mark.pulses > 0)
                marks.push_back(mark);
        }
    };
    const int endingStart = length - ending.pulses;
    for (int start = 0; start < endingStart; start += part.once ? length : phrase.pulses)
        place(phrase, start, endingStart);
    place(ending, endingStart, length);
    return marks;
}

// Holds references to the piece and the player, so both must outlive it.
class Performer {
public:
    Performer(const Piece& piece, const Player& player, std::size_t seed)
        : _mPiece(piece), _mPlayer(player), _mMode(NoteSet::mode(piece.mode)), _mDice(seed) {}

    std::string_view name() const { return _mPlayer.name; }
    const std::vector<Note>& notes() const { return _mNotes; }

    void play(const Part& part, const Section& section, int firstPulse) {
        const int pulsesPerBar = _mPiece.metre.pulsesPerBar();
        const std::vector<NoteSet> chords = readChart(section.chart, pulsesPerBar);
        for (const Mark& mark : layOut(part, _mPlayer.instrument, section.bars, pulsesPerBar)) {
            // A chart shorter than the section starts again. A held mark keeps the chord of its
            // first pulse, even if the chart changes beneath it.
            const NoteSet& chord = chords[mark.pulse % chords.size()];
            double start = timeOf(firstPulse + mark.pulse);
            for (const int key : keysOf(mark, chord)) {
                if (const std::string fault = faultOf(key, mark, chord); !fault.empty())
                    throw std::invalid_argument("a note in bar " + std::to_string(mark.pulse / pulsesPerBar + 1) + ' ' +
                                                fault);
                sound(mark, key, start, section.dynamic);
                // Notes written together enter one after another, so the third comes 8 ms after
                // the first.
                start += STRUM_GAP;
            }
        }
    }

private:
    double timeOf(int pulse) {
        // Only odd pulses are delayed: with a swing of 0.06, pulse 3 falls at 3.06.
        const double swung = pulse + (pulse % 2) * _mPiece.swing;
        const double due = swung * pulseLength(_mPiece) - _mPlayer.instrument.lag;
        // An instrument with lag would otherwise start its first note before time zero.
        return std::max(0.0, due + _mDice.within(TIMING_SPREAD));
    }

    std::vector<int> keysOf(const Mark& mark, const NoteSet& chord) const {
        std::vector<int> keys = mark.keys;
        // Read for every player, drums included, so the floor must always be a valid pitch.
        const int floor = keyOf(_mPlayer.chordFloor);
        if (mark.chordNote != 0)
            keys.push_back(chord.noteAbove(floor, mark.chordNote));
        else if (mark.keys.empty())
            for (int number = 1; number <= chord.size(); ++number)
                keys.push_back(chord.noteAbove(floor, number));
        // The shift comes after chord notes are found, and applies to written keys too. Drum
        // strokes are also keys, so a drummer's octave must stay 0.
        for (int& key : keys)
            key += OCTAVE * _mPlayer.octave;
        return keys;
    }

    /// Empty for a good note.
    std::string faultOf(int key, const Mark& mark, const NoteSet& chord) const {
        const Instrument& instrument = _mPlayer.instrument;
        if (instrument.isDrum())
            return {};
        if (key < keyOf(instrument.lowest) || key > keyOf(instrument.highest))
            return "is out of range";
        if (!_mMode.contains(key))
            return "is outside the mode";
        // Rejects a note held for a beat or more just a semitone above a chord note, such as Bb
        // over Dm, where A belongs to the chord. Shorter notes may pass through.
        if (mark.pulses >= _mPiece.metre.pulsesPerBeat && !chord.contains(key) && chord.contains(key - 1))
            return "clashes with the chord";
        return {};
    }

    void sound(const Mark& mark, int key, double start, int dynamic) {
        const Instrument& instrument = _mPlayer.instrument;
        // A roll of four pulses becomes eight strokes half a pulse apart. A plain note is one
        // stroke, whose spacing is its whole written length.
        const int strokes = mark.rolled ? mark.pulses * ROLL_STROKES_PER_PULSE : 1;
        const double spacing = mark.pulses * pulseLength(_mPiece) / strokes;
        const double stress = mark.pulse % _mPiece.metre.pulsesPerBeat == 0 ? 1 : OFF_BEAT_FORCE;
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const double force = mark.force * stress * (stroke == 0 ? 1 : ROLL_FORCE);
            const double velocity = dynamic * force * (1 + _mDice.within(TOUCH_SPREAD));
            // The velocity loses its fraction and is then capped: a dynamic of 110 with an accent
            // of 1.2 gives 132, which becomes 127.
            _mNotes.push_back({.start = start + stroke * spacing,
                               .length = instrument.isDrum() ? DRUM_RING : spacing * instrument.sustain,
                               .key = key,
                               .velocity = std::min(static_cast<int>(velocity), HARDEST_VELOCITY),
                               .scooped = mark.scooped});
        }
    }

    const Piece& _mPiece;
    const Player& _mPlayer;
    NoteSet _mMode;
    Dice _mDice;
    std::vector<Note> _mNotes;
};

void playPart(std::vector<Performer>& band, const Part& part, const Section& section, int firstPulse) {
    try {
        // Takes the first player of that name, so names must be unique for all to be heard.
        const auto performer = std::ranges::find(band, part.player, &Performer::name);
        if (performer == band.end())
            throw std::invalid_argument("no such player");
        performer->play(part, section, firstPulse);
    } catch (const std::invalid_argument& fault) {
        // Puts section and player before the fault, as in "call, flute: a note in bar 3 is out of
        // range". That bar counts from the start of the section.
        throw std::invalid_argument(std::string(section.name) + ", " + std::string(part.player) + ": " + fault.what());
    }
}

} // namespace

// Counts written bars only; the last notes may ring beyond it.
double lengthOf(const Piece& piece) {
    int bars = 0;
    for (const Section& section : piece.sections)
        bars += section.bars;
    return bars * piece.metre.pulsesPerBar() * pulseLength(piece);
}

std::vector<std::vector<Note>> perform(const Piece& piece) {
    std::vector<Performer> band;
    // The seed is the player's place in the list, so inserting a player changes the seeds of all
    // who follow.
    for (const Player& player : piece.players)
        band.emplace_back(piece, player, band.size());

    int firstPulse = 0;
    for (const Section& section : piece.sections) {
        // A player named in both groove and parts plays both, and its list is then not in order of
        // time.
        for (const Parts* parts : {&section.groove, &section.parts})
            for (const Part& part : *parts)
                playPart(band, part, section, firstPulse);
        firstPulse += section.bars * piece.metre.pulsesPerBar();
    }

    // The lists keep the order of the piece's players, and a player without parts still has an
    // empty one.
    std::vector<std::vector<Note>> notes;
    for (const Performer& performer : band)
        notes.push_back(performer.notes());
    return notes;
}

} // namespace sound
