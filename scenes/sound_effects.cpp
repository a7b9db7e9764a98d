/*
 * Registers a template under the sound's own string, which thus serves as template name and sound
 * to play.
 */
#include "scenes/sound_effects.h"

#include "effects/se_destroy.h"
#include "engine/sound_source.h"

const engine::ObjectTemplate& soundEffect(engine::Scene& scene, const std::string& sound)
{
    return scene.addTemplate(sound, [sound](engine::Object& root) {
        root.addComponent<engine::SoundSource>().sound = sound;
        root.addComponent<SEDestroy>();
    });
}
