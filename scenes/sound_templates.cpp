/*
 * Registers a sound template under a name separate from its sound, so templates with different
 * names can play the same sound.
 */
#include "scenes/sound_templates.h"

#include "effects/se_destroy.h"
#include "engine/object.h"
#include "engine/sound_source.h"

const engine::ObjectTemplate& soundTemplate(engine::Scene& scene, std::string name, std::string sound)
{
    return scene.addTemplate(std::move(name), [sound = std::move(sound)](engine::Object& root) {
        root.addComponent<engine::SoundSource>().sound = sound;
        root.addComponent<SEDestroy>();
    });
}
