/*
 * Stores the sound and vibration switches in the preferences and applies them when the scene
 * starts. The setters only store: a manager already running is not told.
 */
#include "game/services/settings_manager.h"

#include "engine/prefs/prefs.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"

namespace cv {
namespace {

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }

}  // namespace

int SettingsManager::SoundState() { return Prefs().GetInt(kSoundStateKey, 0); }
void SettingsManager::SetSoundState(int state) { Prefs().SetInt(kSoundStateKey, state); }
int SettingsManager::HapticState() { return Prefs().GetInt(kHapticStateKey, 0); }
void SettingsManager::SetHapticState(int state) { Prefs().SetInt(kHapticStateKey, state); }

void SettingsManager::OnStartEvent() {
  // Only a stored 1 acts; otherwise the manager's flag stays as it was. A scene may lack either
  // manager.
  if (SoundState() == 1)
    if (AudioManager* audio = AudioManager::Instance()) audio->soundActive = false;
  if (HapticState() == 1)
    if (HapticManager* haptics = HapticManager::Instance()) haptics->hapticActive = false;
}

}  // namespace cv
