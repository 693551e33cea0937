/*
 * Describes no fields: the listener's volume and pause are static.
 */
#include "platform/audio/AudioListener.h"

#include "platform/assets/FieldDescription.h"

namespace platform {

void AudioListener::Describe(FieldSet<AudioListener>&) {}

}  // namespace platform
