#pragma once

#include <map>

#include "kest/common/component_publisher.h"

namespace Kest {

/// Runs frame tasks for things that are not components. It is made on first use and survives scene loads.
class FrameTaskRunner final : public ComponentPublishBehaviour<FrameTaskRunner> {
    REFLECT(FrameTaskRunner, Engine::Component);

public:
    static void CreateInstance();
    /// A task is known by `identity`, usually the address of its owner. An earlier task of that identity is stopped.
    static void Run(const void* identity, Engine::Task task);
    static void Stop(const void* identity);

    void ResetStatics() override;

protected:
    void OnWithdraw() override;

private:
    static inline std::map<const void*, Engine::TaskHandle> FrameTasks;
};

}  // namespace Kest
