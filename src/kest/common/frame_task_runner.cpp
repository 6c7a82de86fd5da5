#include "kest/common/frame_task_runner.h"

#include "engine/assets/fields.h"

namespace Kest {

FIELDS(FrameTaskRunner) {}

void FrameTaskRunner::CreateInstance() {
    if (!ComponentPublisher::GetComponent<FrameTaskRunner>()) {
        Engine::SceneObject& host = Engine::SceneObject::Create("FrameTaskRunner");
        host.Add<FrameTaskRunner>();
        Engine::KeepAcrossScenes(host);
    }
}

void FrameTaskRunner::Run(const void* identity, Engine::Task task) {
    CreateInstance();
    Stop(identity);
    FrameTasks[identity] = Instance->StartTask(std::move(task));
}

void FrameTaskRunner::Stop(const void* identity) {
    if (const auto entry = FrameTasks.extract(identity)) {
        entry.mapped().Stop();
    }
}

void FrameTaskRunner::ResetStatics() {
    ComponentPublishBehaviour::ResetStatics();
    FrameTasks.clear();
}

void FrameTaskRunner::OnWithdraw() {
    StopAllTasks();
}

}  // namespace Kest
