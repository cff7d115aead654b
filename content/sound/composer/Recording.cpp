/*
 * Plays a score through FluidSynth into two float channels, shapes them and encodes them as Ogg
 * Vorbis in memory. Notes are split into key strokes sorted by time, and the synthesizer renders
 * the samples up to each stroke before it receives that stroke. Fading and levelling change the
 * samples in place, so their order matters: levelling last measures the sound as it will be saved.
 * Encoding leaves the recording unchanged.
 */
#include "Recording.h"

#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace composer {

namespace {

// Decibels here are relative to a sample value of 1. Loudness is the root mean square over both
// channels.
constexpr double WANTED_LOUDNESS_DB = -18;
// The two peak limits are about 0.596 and 0.776 as sample values, and they win over the wanted
// loudness.
constexpr double LOWEST_PEAK_DB = -4.5;
constexpr double HIGHEST_PEAK_DB = -2.2;
constexpr float OGG_QUALITY = 0.4F;

// These numbers are fixed by the MIDI standard.
enum Controller { VOLUME = 7, PAN = 10, REVERB = 91 };
// The bank in which sound fonts keep their drum kits.
constexpr int DRUM_BANK = 128;

/// A key going down, or with velocity 0 coming up.
struct Stroke {
    // The order of the fields is the order of sorting. Velocity comes right after the frame, so
    // that at the same frame a key comes up before it goes down; otherwise a repeated note would
    // be silenced as it starts.
    int frame;
    int velocity;
    int channel;
    int key;

    auto operator<=>(const Stroke&) const = default;
};

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Recording::RATE));
}

// Gives a factor for amplitudes, hence the 20: -18 dB is about 0.126.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

std::vector<Stroke> strokesOf(const Score& score) {
    std::vector<Stroke> strokes;
    for (const Note& note : score.notes) {
        strokes.push_back({framesIn(note.start), note.velocity, note.voice, note.key});
        strokes.push_back({framesIn(note.start + note.length), 0, note.voice, note.key});
    }
    std::ranges::sort(strokes);
    return strokes;
}

// A voice's index in the score serves as its channel, which is why strokes can use `note.voice`
// directly.
void seatPlayers(const Score& score, fluid_synth_t* synth, int font) {
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        const Voice& voice = score.voices[channel];
        const bool drums = voice.program == Voice::DRUMS;
        fluid_synth_set_channel_type(synth, channel, drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        if (fluid_synth_program_select(synth, channel, font, drums ? DRUM_BANK : 0, drums ? 0 : voice.program) !=
            FLUID_OK)
            throw std::runtime_error("the sound font has no instrument for " + voice.name);
        fluid_synth_cc(synth, channel, VOLUME, voice.volume);
        // Pan runs from -1 to 1 and lands on 1 to 127, with 64 in the middle.
        fluid_synth_cc(synth, channel, PAN, static_cast<int>(64 + voice.pan * 63));
        fluid_synth_cc(synth, channel, REVERB, static_cast<int>(score.reverb * 127));
    }
}

// Encodes stereo sound into a string. The constructor writes the headers, then `write` is called
// with consecutive pieces and finally with a count of 0; before that last call the bytes are
// incomplete.
class OggWriter {
public:
    OggWriter() {
        vorbis_info_init(&_info);
        vorbis_encode_init_vbr(&_info, 2, Recording::RATE, OGG_QUALITY);
        vorbis_analysis_init(&_dsp, &_info);
        vorbis_block_init(&_dsp, &_block);
        // A fixed serial number, as a random one would make the bytes differ from run to run.
        ogg_stream_init(&_stream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing closes the page after the headers even if it is not full, because Vorbis wants
        // the sound to begin on a fresh page.
        takePages(ogg_stream_flush);
    }

    ~OggWriter() {
        // Taken down in the reverse order of setting up, since the block points to the DSP state
        // and that to the info.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_dsp);
        vorbis_info_clear(&_info);
    }

    /// A count of 0 ends the stream.
    void write(const Recording& recording, int from, int count) {
        float** buffers = vorbis_analysis_buffer(&_dsp, std::max(count, 1));
        for (int channel = 0; channel < 2; ++channel)
            std::copy_n(recording.channels[channel].begin() + from, count, buffers[channel]);
        // For libvorbis a count of 0 marks the end of the stream.
        vorbis_analysis_wrote(&_dsp, count);
        // One write may complete no block or several. Pages come out once they are full, and the
        // last packet, marked as the end, brings out the remainder.
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            takePages(ogg_stream_pageout);
        }
    }

    const std::string& bytes() const { return _bytes; }

private:
    // Takes either libogg function: `ogg_stream_flush` also gives up part-filled pages. Both
    // return 0 when there is nothing more to take.
    void takePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _dsp;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

} // namespace

Recording Recording::of(const Score& score, const std::string& soundFont) {
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", RATE);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    // Unpacking the whole sound font would take far longer than playing the piece.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // The synthesizer is created after the settings are complete, and being declared after them it
    // is also destroyed first.
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED)
        throw std::runtime_error("cannot read " + soundFont);
    seatPlayers(score, synth.get(), font);

    Recording recording;
    recording.channels.fill(std::vector<float>(framesIn(score.length + score.tail)));
    int played = 0;
    // Renders from where the last call stopped. The strokes are sorted, so the count does not go
    // backwards, and strokes at the same frame, as in a chord, render nothing in between.
    const auto playUpTo = [&](int frame) {
        fluid_synth_write_float(synth.get(), frame - played, recording.channels[0].data(), played, 1,
                                recording.channels[1].data(), played, 1);
        played = frame;
    };
    for (const Stroke& stroke : strokesOf(score)) {
        playUpTo(stroke.frame);
        // A velocity of 0 is taken as the key coming up.
        fluid_synth_noteon(synth.get(), stroke.channel, stroke.key, stroke.velocity);
    }
    // Renders what follows the last stroke, including the tail in which notes and reverb die away.
    playUpTo(recording.frames());
    return recording;
}

void Recording::fade(double secondsIn, double secondsOut) {
    for (std::vector<float>& samples : channels) {
        for (int frame = 0; frame < frames(); ++frame) {
            // Counts down to 0 at the last frame, so the sound starts and ends at exactly zero.
            // The smallest factor wins where the two fades overlap.
            const double fromEnd = frames() - 1 - frame;
            samples[frame] *=
                static_cast<float>(std::min({1.0, frame / (secondsIn * RATE), fromEnd / (secondsOut * RATE)}));
        }
    }
}

void Recording::level() {
    double peak = 0;
    double energy = 0;
    for (const std::vector<float>& samples : channels) {
        for (const double sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
    }
    // Silence has no loudness to scale, and the gain would divide by zero.
    if (peak == 0)
        throw std::runtime_error("it is silent");

    const double loudness = std::sqrt(energy / (2.0 * frames()));
    // With loudness 0.05 and peak 0.6 the wanted gain is 2.52, but the upper limit is 0.776 / 0.6
    // = 1.29, so 1.29 is used. A quiet peak is raised by the lower limit in the same way.
    const double gain = std::clamp(fromDecibels(WANTED_LOUDNESS_DB) / loudness, fromDecibels(LOWEST_PEAK_DB) / peak,
                                   fromDecibels(HIGHEST_PEAK_DB) / peak);
    for (std::vector<float>& samples : channels)
        for (float& sample : samples)
            sample *= static_cast<float>(gain);
}

std::string Recording::toOgg() const {
    constexpr int CHUNK = 4096;
    OggWriter writer;
    // 10000 frames go in as 4096, 4096 and 1808, and the empty write below ends the stream.
    for (int from = 0; from < frames(); from += CHUNK)
        writer.write(*this, from, std::min(CHUNK, frames() - from));
    writer.write(*this, 0, 0);
    return writer.bytes();
}

} // namespace composer
