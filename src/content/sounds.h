// The game's sound effects, synthesized at 44.1 kHz in 16 bits: each a fraction of a second to
// a second and a half, peaking at 0.85 of full scale and fading in and out so nothing clicks.
#pragma once
#include "engine/audio_clip.h"

namespace content {

enum class SoundId {
    Pop,           // a bead or bubble popping
    Ting,          // a small bell: something placed or picked
    Whoosh,        // a swipe or a panel flying in
    CashRegister,  // ka-ching: a sale
    Click,         // a button press
    Voila,         // a cheerful arpeggio: a bracelet finished
};

engine::AudioClipPtr MakePop();
engine::AudioClipPtr MakeTing();
engine::AudioClipPtr MakeWhoosh();
engine::AudioClipPtr MakeCashRegister();
engine::AudioClipPtr MakeClick();
// Stereo: the notes climb from left to right.
engine::AudioClipPtr MakeVoilaFanfare();

engine::AudioClipPtr MakeSound(SoundId id);
// The shared clip from the content cache, made on first use.
engine::AudioClipPtr GetSound(SoundId id);
// Starts making every sound on a worker thread (tens of milliseconds in all), so the first scene
// that plays one does not pay for them in its frame; GetSound takes them from there, waiting
// if they are not done yet. Once per process.
void MakeSoundsInBackground();

}  // namespace content
