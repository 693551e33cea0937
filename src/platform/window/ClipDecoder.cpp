/*
 * Picks a decoder by the file's extension and brings either result to mono float at the wanted
 * rate. Both decoders load the whole file as raw PCM and pass it through Convert, which lets SDL
 * change format, channels and rate in one go. A failure leaves a short reason, which Decode wraps
 * with the file's name after emptying the output.
 */
#include "platform/window/ClipDecoder.h"

#include <SDL2/SDL.h>
#include <mpg123.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

// Resamples and mixes down whatever the file held to mono float at `rate`.
bool Convert(const std::uint8_t* data, std::size_t length, SDL_AudioFormat format, int channels, int fromRate, int rate,
             std::vector<float>& mono) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), fromRate, AUDIO_F32SYS, 1, rate) < 0)
        return false;
    // SDL converts in place, so the buffer must hold the largest size the data takes on the way,
    // `len_mult` times the input, not just the input.
    std::vector<Uint8> work(length * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    // `len_cvt` counts the bytes after conversion: 4000 bytes become 1000 floats. The rest of
    // `work` is scratch space and is not copied.
    mono.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
    std::memcpy(mono.data(), work.data(), mono.size() * sizeof(float));
    return true;
}

bool DecodeWav(const std::filesystem::path& file, int rate, std::vector<float>& mono, std::string& error) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = Convert(buffer, length, format.format, format.channels, format.freq, rate, mono);
    SDL_FreeWAV(buffer);
    if (!ok) error = SDL_GetError();
    return ok;
}

bool DecodeMp3(const std::filesystem::path& file, int rate, std::vector<float>& mono, std::string& error) {
    int status = MPG123_OK;
    // The handle is deleted on every return path below. mpg123_strerror needs it alive, so its
    // text is copied into `error` before returning.
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, &status), &mpg123_delete);
    if (!handle) {
        error = mpg123_plain_strerror(status);
        return false;
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    long fileRate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open(handle.get(), file.string().c_str()) != MPG123_OK ||
        mpg123_getformat(handle.get(), &fileRate, &channels, &encoding) != MPG123_OK) {
        error = mpg123_strerror(handle.get());
        return false;
    }
    // 16-bit samples at the file's own rate and channels; SDL does the rest, as for WAV.
    mpg123_format_none(handle.get());
    // After mpg123_format_none this is the sole output format allowed, so the bytes read match the
    // AUDIO_S16SYS, `channels` and `fileRate` given to Convert below.
    mpg123_format(handle.get(), fileRate, channels, MPG123_ENC_SIGNED_16);
    std::vector<std::uint8_t> pcm;
    std::uint8_t chunk[16384];
    for (;;) {
        std::size_t done = 0;
        status = mpg123_read(handle.get(), chunk, sizeof chunk, &done);
        // Appended before the status is looked at, since a call that ends the stream or reports a
        // new format may still have delivered `done` bytes.
        pcm.insert(pcm.end(), chunk, chunk + done);
        if (status == MPG123_DONE) break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            error = mpg123_strerror(handle.get());
            return false;
        }
    }
    mpg123_close(handle.get());
    if (pcm.empty()) {
        error = "no MPEG audio frames";
        return false;
    }
    if (!Convert(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, static_cast<int>(fileRate), rate, mono)) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool ClipDecoder::Decode(const std::filesystem::path& file, int rate, std::vector<float>& mono, std::string& error) {
    mono.clear();
    // The comparison is exact and case-sensitive, so ".WAV" is refused.
    const std::string extension = file.extension().string();
    bool ok = false;
    std::string reason;
    if (extension == ".wav")
        ok = DecodeWav(file, rate, mono, reason);
    else if (extension == ".mp3")
        ok = DecodeMp3(file, rate, mono, reason);
    else
        reason = "not a sound format the mixer plays";
    if (!ok) {
        mono.clear();
        error = file.string() + ": not played (" + reason + ")";
    }
    return ok;
}

}  // namespace platform
