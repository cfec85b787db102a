#pragma once

#include "qt/settings/Acquisition.h"
#include "qt/settings/Container.h"
#include "qt/settings/SettingsRootContainer.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

namespace Yarvo
{
    class Camera;
}

namespace YarvoQt::Settings
{
    template<typename T>
    class NumberLeaf;

    using Settings3DRoot = SettingsRootContainer<Yarvo::Settings, Container>;
    using Settings2DRoot = SettingsRootContainer<Yarvo::Settings2D, Container>;
    using Acquisition3DRoot = SettingsRootContainer<Yarvo::Settings::Acquisition, Acquisition>;
    using Acquisition2DRoot = SettingsRootContainer<Yarvo::Settings2D::Acquisition, Acquisition>;

    /// Builds under the root a node for every node of the SDK type (the acquisition list aside, whose
    /// elements are roots of their own), in SDK order, and one conversion pair per leaf. `initial`
    /// must have every node set: its values become the leaves' defaults and first values. The camera
    /// gives each number its valid range (a range that covers the whole type gives a plain value)
    /// and each enumeration its valid values. An SDK failure leaves the exception and a partial
    /// tree, which the caller discards.
    void buildSettingsNodes(const Yarvo::Settings &initial, const Yarvo::Camera &camera, Settings3DRoot &root);
    void buildSettingsNodes(const Yarvo::Settings::Acquisition &initial, const Yarvo::Camera &camera, Acquisition3DRoot &root);
    void buildSettingsNodes(const Yarvo::Settings2D::Acquisition &initial, const Yarvo::Camera &camera, Acquisition2DRoot &root);

    // The builders of the sub-trees, each filling the given container with the members of its SDK
    // group, by the same rule and with the conversion pairs going to the root. The tree walk above
    // builds these groups through them.

    /// Processing/Color: balance, experimental colour mode, gamma (3D); balance, gamma (2D).
    void buildColorNodes(const Yarvo::Settings &initial, const Yarvo::Camera &camera, Settings3DRoot &root, Container &color);
    void buildColorNodes(const Yarvo::Settings2D &initial, const Yarvo::Camera &camera, Settings2DRoot &root, Container &color);
    /// Processing/Filters: cluster, experimental, noise, outlier, reflection, smoothing.
    void buildFiltersNodes(const Yarvo::Settings &initial, const Yarvo::Camera &camera, Settings3DRoot &root, Container &filters);
    /// Processing/Filters/Experimental: contrast distortion, hole filling.
    void buildFiltersExperimentalNodes(const Yarvo::Settings &initial,
                                       const Yarvo::Camera &camera,
                                       Settings3DRoot &root,
                                       Container &experimentalFilters);
    /// RegionOfInterest: box, depth.
    void buildRegionOfInterestNodes(const Yarvo::Settings &initial,
                                    const Yarvo::Camera &camera,
                                    Settings3DRoot &root,
                                    Container &regionOfInterest);

    /// The acquisition's brightness: a range, or a plain decimal when the camera sets no limit.
    /// Throws Yarvo::Exceptions::Logic when the child is not a decimal and Internal when it is missing.
    NumberLeaf<double> *brightnessNode(const Container &acquisition);
} // namespace YarvoQt::Settings
