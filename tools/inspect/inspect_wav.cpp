/*
 * Recognises a WAV file by "RIFF" at byte 0 and "WAVE" at byte 8, or by a ".wav" name. It reads
 * the file with the game's ReadWavFile and prints the PCM format fields, the data size and the
 * duration. A reader failure prints its message to err and returns 1.
 */
#include <iomanip>

#include "audio/wav_reader.h"
#include "inspector.h"

using namespace kollo2;

namespace {
bool AcceptsWav(const std::string& path, const std::vector<uint8_t>& head)
{
    // Bytes 4 to 7 hold the RIFF size and are skipped. Twelve bytes are required before either tag
    // is compared.
    bool riffWave = head.size() >= 12 && std::equal(head.begin(), head.begin() + 4, "RIFF") &&
                    std::equal(head.begin() + 8, head.begin() + 12, "WAVE");
    return riffWave || HasExtension(path, ".wav");
}

int InspectWav(const std::string& path, std::ostream& out, std::ostream& err)
{
    WavSound sound;
    std::string error;
    if (!ReadWavFile(path, sound, error)) {
        err << path << ": " << error << "\n";
        return 1;
    }
    const PcmFormat& f = sound.format;
    // Only the extensible tag gets its own label; every other tag the reader accepted prints as
    // plain PCM.
    out << "format tag:   " << f.tag << (f.tag == PcmFormat::ExtensibleTag ? " (extensible, PCM)" : " (PCM)") << "\n"
        << "channels:     " << f.channels << "\n"
        << "sample rate:  " << f.sampleRate << " Hz\n"
        << "bits:         " << f.bitsPerSample << "\n"
        << "block align:  " << f.blockAlign << "\n"
        << "extra bytes:  " << f.extraBytes << "\n"
        << "data bytes:   " << sound.data.size();
    // When the reader padded the data past what the file stored, both sizes are shown: 1200 data
    // bytes from 1000 stored prints "1200 (1000 in the file, the rest silence)".
    if (sound.storedBytes < sound.data.size())
        out << " (" << sound.storedBytes << " in the file, the rest silence)";
    out << "\n"
        << "duration:     " << std::fixed << std::setprecision(3) << sound.DurationSeconds() << " s\n";
    return 0;
}

InspectorRegistration wav{{"wav", 10, AcceptsWav, InspectWav}};
} // namespace
