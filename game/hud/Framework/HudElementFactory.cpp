/*
 * Matches HUD elements with sections by offering them to each other again after a registration
 * changes. Subscribers hear of an element only after that pass, with the sets already updated.
 * Both sets hold borrowed pointers, so an object has to be unregistered before it is destroyed.
 */
#include "game/hud/Framework/HudElementFactory.h"

#include <algorithm>

#include "game/hud/Framework/HudSection.h"

namespace Game::Hud {

namespace {

template <class T>
bool AddOnce(std::vector<T*>& set, T& item) {
    if (std::find(set.begin(), set.end(), &item) != set.end()) return false;
    set.push_back(&item);
    return true;
}

template <class T>
bool Remove(std::vector<T*>& set, T& item) {
    return std::erase(set, &item) > 0;
}

}  // namespace

HudElementFactory::HudElementFactory(Platform::Di::IObjectResolver& resolver)
    : _publisher(resolver.Resolve<Platform::Bus::IPublisher<HudElementChangedEventArgs>>()) {}

void HudElementFactory::RegisterElement(HudSectionElement& element) {
    if (!AddOnce(_elements, element)) return;
    Refresh();
    _publisher->Publish(HudElementChangedEventArgs(&element, true));
}

void HudElementFactory::UnregisterElement(HudSectionElement& element) {
    if (!Remove(_elements, element)) return;
    Refresh();
    _publisher->Publish(HudElementChangedEventArgs(&element, false));
}

void HudElementFactory::RegisterSection(HudSection& section) {
    if (AddOnce(_sections, section)) Refresh();
}

void HudElementFactory::UnregisterSection(HudSection& section) {
    if (Remove(_sections, section)) Refresh();
}

// Unregistering comes first, since a later Refresh would offer a still registered element to the
// sections again. The sections are told even if the element was not registered.
void HudElementFactory::ForgetElement(HudSectionElement& element) {
    UnregisterElement(element);
    for (HudSection* section : _sections) section->Forget(element);
}

// Repeats pairs already offered, so TryAddElement has to tolerate the same element again.
void HudElementFactory::Refresh() {
    for (HudSectionElement* element : _elements) {
        for (HudSection* section : _sections) section->TryAddElement(*element);
    }
}

}  // namespace Game::Hud
