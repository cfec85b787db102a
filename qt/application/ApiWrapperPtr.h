#pragma once

#include "qt/application/ExecutionContextManager.h"
#include "qt/application/QueuedCall.h"

#include <QThread>

#include <functional>
#include <memory>

namespace YarvoQt
{
    /// Owning pointer to a model that has an `ApiWrapper` base (a camera or a frame). Releasing
    /// it shuts the wrapper down and deletes the model on the GUI thread once its tasks have run
    /// or been skipped.
    template<typename T>
    class ApiWrapperPtr : public std::unique_ptr<T, std::function<void(T *)>>
    {
        using Base = std::unique_ptr<T, std::function<void(T *)>>;

    public:
        ApiWrapperPtr()
            : Base{ nullptr, [](T *) {} }
        {}

        ApiWrapperPtr(ExecutionContextManager &manager, T *object)
            : Base{ object, [&manager](T *owned) { owned->shutdown([&manager, owned] { del(manager, owned); }); } }
        {}

        /// Deletes the object on the GUI thread: before returning when called there, else in a
        /// later turn of the GUI event loop.
        static void del(ExecutionContextManager &manager, T *object)
        {
            if(QThread::currentThread() == manager.ownerThreadContext()->thread())
            {
                delete object;
                return;
            }
            postCall(manager.ownerThreadContext(), [owned = std::unique_ptr<T>{ object }] {});
        }
    };
} // namespace YarvoQt
