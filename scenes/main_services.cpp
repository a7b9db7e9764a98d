#include "effects/zoom_up_dn_controller.h"
#include "menu/admob_script.h"
#include "menu/world_list.h"
#include "scenes/layout.h"
#include "scenes/main_parts.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/vocabulary_setup.h"

namespace main_scene {

// The play background: paper until a destination is completed, then its photo. The rectangle
// has the pictures' 4:3 shape at the canvas's height, so a photo is cropped at the sides, never
// squashed.
void addBackground(engine::Scene& scene, GameController1& c)
{
    c.ImageBackObj = layout::image(scene, nullptr, "ImageBack", {0.0f, 0.0f, layout::kCanvasHeight * 4.0f / 3.0f,
                                                                 layout::kCanvasHeight}, "bg_main");
}

// What the screen uses but does not show: the word lookup, the destination photos, the panel
// zoom and the advertisement object.
void addServices(engine::Scene& scene, GameController1& c)
{
    c.ListConectObj = addVocabulary(scene).object();
    c.WorldListObj = scene.createObject("WorldList");
    c.WorldListObj->addComponent<WorldList>().photos = destinationPhotoSprites();
    c.ZoomUpDnControllerObj = scene.createObject("ZoomUpDnController");
    c.ZoomUpDnControllerObj->addComponent<ZoomUpDnController>();
    c.AdmobObj = scene.createObject("Admob");
    c.AdmobObj->addComponent<AdmobScript>();
}

}  // namespace main_scene
