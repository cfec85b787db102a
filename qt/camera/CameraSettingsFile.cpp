// Importing settings into Camera, from files and from frames.
#include "qt/camera/Camera.h"

#include "qt/application/Application.h"
#include "qt/frames/FileSaving.h"
#include "qt/frames/QmlBoundary.h"
#include "qt/settings/SettingsModel.h"

#include "sdk/common/Exception.h"
#include "sdk/common/RegularFile.h"
#include "sdk/common/SettingsFileSize.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <optional>
#include <string>

namespace YarvoQt
{
    namespace
    {
        /// Follows the parser's events only as far as the first key of the root map; the SDK's
        /// loader reads the whole file after this.
        class FirstRootKey final : public YAML::EventHandler
        {
        public:
            /// Thrown to stop the parser once the answer is known.
            struct Known
            {};

            std::optional<std::string> key;

            void OnDocumentStart(const YAML::Mark &) override {}
            void OnDocumentEnd() override
            {
                throw Known{};
            }
            void OnNull(const YAML::Mark &, YAML::anchor_t) override
            {
                throw Known{};
            }
            void OnAlias(const YAML::Mark &, YAML::anchor_t) override
            {
                throw Known{};
            }
            void OnScalar(const YAML::Mark &, const std::string &, YAML::anchor_t, const std::string &value) override
            {
                if(m_inRootMap)
                {
                    key = value;
                }
                throw Known{};
            }
            void OnSequenceStart(const YAML::Mark &,
                                 const std::string &,
                                 YAML::anchor_t,
                                 YAML::EmitterStyle::value) override
            {
                throw Known{};
            }
            void OnSequenceEnd() override
            {
                throw Known{};
            }
            void OnMapStart(const YAML::Mark &, const std::string &, YAML::anchor_t, YAML::EmitterStyle::value) override
            {
                if(m_inRootMap)
                {
                    throw Known{};
                }
                m_inRootMap = true;
            }
            void OnMapEnd() override
            {
                throw Known{};
            }

        private:
            bool m_inRootMap = false;
        };

        /// A settings file has one root key, which tells the kind; anything the SDK's loader will
        /// refuse (too large, no regular file, not YAML) counts as 3D, so that the user sees its
        /// message. The file is parsed whole only once, by that loader.
        bool isSettings2DFile(const std::string &path)
        {
            try
            {
                const auto file = Yarvo::Detail::openRegularFile(path);
                if(!file || file->size() > Yarvo::Detail::maxSettingsFileSize)
                {
                    return false;
                }
                FirstRootKey handler;
                try
                {
                    YAML::Parser{ *file }.HandleNextDocument(handler);
                }
                catch(const FirstRootKey::Known &)
                {
                    // The parser was stopped on purpose.
                }
                return handler.key == "Settings2D";
            }
            catch(const std::exception &)
            {
                return false;
            }
        }

        template<typename SettingsType>
        std::string settingsText(const SettingsType &settings)
        {
            try
            {
                return settings.toString();
            }
            catch(const std::exception &e)
            {
                return "Failed to serialize value: " + Yarvo::toString(e);
            }
        }

        template<typename SettingsType>
        SettingsType loadSettings(const std::string &path)
        {
            SettingsType settings{ path };
            if(settings.acquisitions().isEmpty())
            {
                throw Yarvo::Exceptions::ArgumentInvalid{ "At least 1 acquisition must be provided in settings",
                                                          { "settings", settingsText(settings) } };
            }
            return settings;
        }
    } // namespace

    void Camera::loadSettingsFromFile(const QUrl &fileUrl)
    {
        // Taken now: a capture that ends before the task runs still counts.
        const bool wasCapturing = capturing();
        runInApiThread([this, wasCapturing, fileUrl](Yarvo::Camera &) {
            if(wasCapturing)
            {
                throw Yarvo::Exceptions::Logic{ "Cannot load settings file while capturing" };
            }
            const std::string path = toLocal8BitStdString(localFilePathWithExtension(fileUrl, QString{}));
            if(isSettings2DFile(path))
            {
                runInOwnerThread([this, settings = loadSettings<Yarvo::Settings2D>(path)] {
                    m_settings2DModel->setSettings(settings);
                    m_application->setCurrentFrameView(m_application->frameView2D());
                });
            }
            else
            {
                runInOwnerThread([this, settings = loadSettings<Yarvo::Settings>(path)] {
                    m_settings3DModel->setSettings(settings);
                    m_application->setCurrentFrameView(m_application->frameView3D());
                });
            }
        });
    }

    void Camera::setSettingsFromFrame(FrameBase *frame)
    {
        // The panels offer this only for frames with settings: anything else is a fault of the program.
        callFromQml([&] {
            // The empty API task puts the change behind every task queued before it.
            if(auto *frame2D = qobject_cast<Frame2D *>(frame))
            {
                runInApiThread([this, settings = frame2D->apiSettings()](Yarvo::Camera &) {
                    runInOwnerThread([this, settings] {
                        m_settings2DModel->setSettings(settings);
                        m_application->setCurrentFrameView(m_application->frameView2D());
                    });
                });
            }
            else if(auto *frame3D = qobject_cast<Frame3D *>(frame))
            {
                runInApiThread([this, settings = frame3D->apiSettings()](Yarvo::Camera &) {
                    runInOwnerThread([this, settings] {
                        m_settings3DModel->setSettings(settings);
                        m_application->setCurrentFrameView(m_application->frameView3D());
                    });
                });
            }
            else
            {
                const char *className = frame == nullptr ? "nullptr" : frame->metaObject()->className();
                throw Yarvo::Exceptions::Logic{ std::string{ "setSettingsFromFrame" } + " Unhandled object: " + className };
            }
        });
    }
} // namespace YarvoQt
