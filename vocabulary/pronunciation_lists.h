/*
 * Gives each pronunciation list a component type of its own, so that a list can be found on an
 * object by type alone. pronunciationListOn and ListConect name both the type and its member, so a
 * renamed one must be changed there too.
 */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/ref.h"

// Pronunciation templates parallel to the word tables: OnseiListN.listN[i] speaks the word at
// ListN.listN[i]. The scene set-up fills them (see vocabulary_setup.h).
using PronunciationTemplate = engine::Ref<const engine::ObjectTemplate>;

// ListConect uses one index for both the word and its template, with at(), which throws past the
// end. Word 305, for instance, is index 5 of list 2 on both sides.
class OnseiList1 : public engine::Component { public: std::vector<PronunciationTemplate> list1; };
class OnseiList2 : public engine::Component { public: std::vector<PronunciationTemplate> list2; };
class OnseiList3 : public engine::Component { public: std::vector<PronunciationTemplate> list3; };
class OnseiList4 : public engine::Component { public: std::vector<PronunciationTemplate> list4; };
class OnseiList5 : public engine::Component { public: std::vector<PronunciationTemplate> list5; };
class OnseiList6 : public engine::Component { public: std::vector<PronunciationTemplate> list6; };
class OnseiList7 : public engine::Component { public: std::vector<PronunciationTemplate> list7; };
class OnseiList8 : public engine::Component { public: std::vector<PronunciationTemplate> list8; };
class OnseiList9 : public engine::Component { public: std::vector<PronunciationTemplate> list9; };
class OnseiList10 : public engine::Component { public: std::vector<PronunciationTemplate> list10; };
