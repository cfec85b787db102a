/*
 * Completes SDK settings values: each unset leaf takes the camera's default, found by walking the
 * settings tree through nested groups and list elements. For 2D settings, an optional first pass
 * writes the model's own defaults into brightness, gain, exposure time and gamma, so the camera
 * pass leaves those nodes alone. The overloads taking a settings model only fetch its SDK camera
 * and forward.
 */
#include "qt/settings/FillCameraDefaults.h"

#include "qt/camera/Camera.h"
#include "qt/settings/CameraQueries.h"
#include "qt/settings/SettingsModelBase.h"

#include "sdk/common/Exception.h"

#include <Yarvo/Camera.h>

#include <type_traits>

namespace YarvoQt::Settings
{
    namespace
    {
        using Yarvo::Detail::SettingsTree::forEachMember;
        using Yarvo::Detail::SettingsTree::isLeaf;
        using Yarvo::Detail::SettingsTree::isList;

        /// Every unset leaf below the group, in SDK order, takes the camera's default.
        template<typename Group>
        void fillUnset(Group &group, const Yarvo::Camera &camera)
        {
            forEachMember(group, [&camera](auto &member) {
                using Member = std::decay_t<decltype(member)>;
                if constexpr(isLeaf<Member>)
                {
                    // A leaf that already holds a value, whether from a file or from the model
                    // defaults pass, keeps it.
                    if(!member.hasValue())
                    {
                        member = defaultValue<Member>(camera);
                    }
                }
                else if constexpr(isList<Member>)
                {
                    // Each list element, such as every acquisition, is filled on its own.
                    for(std::size_t i = 0; i < member.size(); ++i)
                    {
                        fillUnset(member.at(i), camera);
                    }
                }
                else
                {
                    // Any other member is a nested group and is walked the same way.
                    fillUnset(member, camera);
                }
            });
        }

        template<typename Node, typename Group>
        void setIfUnset(Group &group, const Node &node)
        {
            // The template keyword is required because get is a member template of a dependent
            // type.
            if(!group.template get<Node>().hasValue())
            {
                group.set(node);
            }
        }

        void fillModelDefaults(Yarvo::Settings2D &settings)
        {
            using Acquisition = Yarvo::Settings2D::Acquisition;
            using Gamma = Yarvo::Settings2D::Processing::Color::Gamma;
            const Acquisition::Brightness brightness{ ModelDefaults2D::brightness };
            const Acquisition::Gain gain{ ModelDefaults2D::gain };
            const Acquisition::ExposureTime exposureTime{ ModelDefaults2D::exposureTime };
            const Gamma gamma{ ModelDefaults2D::gamma };

            auto &acquisitions = settings.acquisitions();
            // With no acquisition there is nowhere to put the acquisition defaults, so the value
            // is rejected with its whole text in the message.
            if(acquisitions.isEmpty())
            {
                throw Yarvo::Exceptions::Logic{ "Internal error: Did not find node 'Acquisition/Brightness' in settings: \n"
                                                + settings.toString() + "." };
            }
            // Example: with two acquisitions where only the second sets brightness 1.5, the first
            // gets 0.0 and the second keeps 1.5.
            for(std::size_t i = 0; i < acquisitions.size(); ++i)
            {
                setIfUnset(acquisitions.at(i), brightness);
            }
            for(std::size_t i = 0; i < acquisitions.size(); ++i)
            {
                setIfUnset(acquisitions.at(i), gain);
            }
            for(std::size_t i = 0; i < acquisitions.size(); ++i)
            {
                setIfUnset(acquisitions.at(i), exposureTime);
            }
            // Gamma is set once on the root value, not per acquisition.
            setIfUnset(settings, gamma);
        }
    } // namespace

    void fillCameraDefaults(Yarvo::Settings &settings, const Yarvo::Camera &camera)
    {
        fillUnset(settings, camera);
    }

    void fillCameraDefaults(Yarvo::Settings2D &settings, const Yarvo::Camera &camera, bool withModelDefaults)
    {
        if(withModelDefaults)
        {
            // Model defaults go first so that the camera pass finds those nodes set and keeps
            // them; an unset gain ends as 3.0, not the camera's default.
            fillModelDefaults(settings);
        }
        fillUnset(settings, camera);
    }

    void fillCameraDefaults(Yarvo::Settings &settings, const SettingsModelBase &model)
    {
        // The model must hold a camera; its SDK camera supplies the defaults.
        fillCameraDefaults(settings, model.camera()->sdkCamera());
    }

    void fillCameraDefaults(Yarvo::Settings2D &settings, const SettingsModelBase &model, bool withModelDefaults)
    {
        fillCameraDefaults(settings, model.camera()->sdkCamera(), withModelDefaults);
    }
} // namespace YarvoQt::Settings
