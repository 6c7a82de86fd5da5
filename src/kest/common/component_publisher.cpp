#include "kest/common/component_publisher.h"

namespace Kest {

std::map<std::type_index, IComponentPublish*>& ComponentPublisher::Components() {
    static std::map<std::type_index, IComponentPublish*> components;
    return components;
}

bool ComponentPublisher::Publish(std::type_index type, IComponentPublish* component, bool destroy) {
    IComponentPublish*& entry = Components()[type];
    if (!entry) {
        entry = component;
        return true;
    }
    if (destroy) {
        Engine::Destroy(dynamic_cast<Engine::Component*>(component));
    }
    return false;
}

bool ComponentPublisher::Withdraw(std::type_index type, IComponentPublish* component) {
    const auto entry = Components().find(type);
    if (!component || entry == Components().end() || entry->second != component) {
        return false;
    }
    Components().erase(entry);
    component->ResetStatics();
    return true;
}

}  // namespace Kest
