/*
 * Builds the read-only "Frame Settings" trees for 3D and 2D settings. Small helpers add groups and
 * rows through the tree-model builders, turn each setting into text with "N/A" for an unset value,
 * and give rows a priority that moves them among their siblings. A group with an Enabled setting
 * gets its detail rows only while that setting is true, so a disabled filter shows just its
 * Enabled row. The 2D tree shares the acquisition and colour code through templates over the
 * settings type.
 */
#include "qt/frames/SettingsInfoTree.h"

#include "qt/frames/InfoTexts.h"
#include "qt/treemodel/TreeBuilding.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

#include <type_traits>

namespace
{
    using YarvoQt::TreeModel::Container;
    using S = Yarvo::Settings;

    // Priorities that move a row among its siblings: "Enabled" first, then a favoured row, and
    // rarely needed groups last.
    constexpr int enabledPriority = 10;
    // Above the default 0; used for Exposure Time and PointO.
    constexpr int frontPriority = 1;
    // Below the default 0; used for the Experimental groups, Diagnostics, Repair and Extents.
    constexpr int backPriority = -1;

    // Labels are Latin-1; the new container is returned so that rows and subgroups can be added
    // under it.
    Container *group(QObject *parent, const char *label, int priority = 0)
    {
        return YarvoQt::TreeModel::addSettingsInfoContainer(parent, QString::fromLatin1(label), priority);
    }

    void row(QObject *parent, const char *label, QString value, int priority = 0)
    {
        YarvoQt::TreeModel::addSettingsInfoLeaf(parent, QString::fromLatin1(label), std::move(value), true, priority);
    }

    /// `format(value)`, or "N/A" for a setting without a value.
    template<typename Leaf, typename Format>
    QString valueText(const Leaf &leaf, Format format)
    {
        // value() is read only after hasValue() is true, so an unset setting never reaches the
        // formatter.
        return leaf.hasValue() ? format(leaf.value()) : YarvoQt::notAvailableText;
    }

    template<typename Leaf>
    QString decimalText(const Leaf &leaf)
    {
        // Two fixed decimals in the classic locale: a brightness of 1.8 reads 1.80.
        return valueText(leaf, [](double value) { return YarvoQt::fixedText(value, 2); });
    }

    template<typename Leaf>
    QString apertureText(const Leaf &leaf)
    {
        // An aperture of 5.6 reads f/5.60.
        return valueText(leaf, [](double value) { return QStringLiteral("f/") + YarvoQt::fixedText(value, 2); });
    }

    template<typename Leaf>
    QString exposureTimeText(const Leaf &leaf)
    {
        return valueText(leaf, [](std::chrono::microseconds value) {
            // Whole microseconds, a space, U+03BC (Greek mu) and "s": 10000 reads 10000 μs.
            return QString::number(value.count()) + QStringLiteral(" ") + QChar{ 0x03BC } + QStringLiteral("s");
        });
    }

    template<typename Leaf>
    QString sdkText(const Leaf &leaf)
    {
        // Shows the SDK's own text of the setting with its first letter upper-cased; the value is
        // only checked for presence and otherwise ignored.
        return valueText(leaf, [&leaf](const auto &) { return YarvoQt::upperCaseFirst(leaf.toString()); });
    }

    template<typename Leaf>
    QString pointText(const Leaf &leaf)
    {
        // Rounded as the SDK's own texts are (0.25 gives 0.2), not as QString rounds.
        return valueText(leaf, [](const Yarvo::PointXYZ &point) {
            // Each coordinate with one decimal, joined in brackets: the point (1, 2.5, -3) reads
            // [1.0, 2.5, -3.0].
            return QString::fromStdString(fmt::format("[{:.1f}]", fmt::join(std::array{ point.x, point.y, point.z }, ", ")));
        });
    }

    /// A group with its "Enabled" row; the group, for the rows that are shown only while it is on,
    /// or null while it is off or unset.
    template<typename Group>
    Container *addEnabledGroup(Container *parent, const char *label, const Group &settings, int priority = 0)
    {
        Container *container = group(parent, label, priority);
        const auto &enabled = settings.template get<typename Group::Enabled>();
        // enabledPriority puts this row first among the group's rows.
        row(container, "Enabled", sdkText(enabled), enabledPriority);
        // An unset Enabled counts as off, so callers test the result in an if and build the detail
        // rows only for a non-null group.
        return enabled.hasValue() && enabled.value() ? container : nullptr;
    }

    template<typename Settings>
    void addAcquisitions(Container *root, const Settings &settings)
    {
        using Acquisition = typename Settings::Acquisition;
        Container *acquisitions = group(root, "Acquisitions");
        // Each acquisition gets its own "Acquisition" group with its four rows; the list is read
        // through value() directly, not through valueText.
        for(const Acquisition &acquisition : settings.acquisitions().value())
        {
            Container *container = group(acquisitions, "Acquisition");
            row(container, "Aperture", apertureText(acquisition.template get<typename Acquisition::Aperture>()));
            row(container, "Brightness", decimalText(acquisition.template get<typename Acquisition::Brightness>()));
            // frontPriority lifts Exposure Time above the other acquisition rows.
            row(container,
                "Exposure Time",
                exposureTimeText(acquisition.template get<typename Acquisition::ExposureTime>()),
                frontPriority);
            row(container, "Gain", decimalText(acquisition.template get<typename Acquisition::Gain>()));
        }
    }

    template<typename Settings>
    Container *addProcessingWithColor(Container *root, const Settings &settings)
    {
        using Color = typename Settings::Processing::Color;
        // The 3D and 2D settings types each name their own Color type, and the shared code uses it
        // through Settings::Processing::Color.
        const Color &color = settings.template get<Color>();
        Container *processing = group(root, "Processing");
        Container *colorContainer = group(processing, "Color");
        Container *balance = group(colorContainer, "Balance");
        row(balance, "Blue", decimalText(color.template get<typename Color::Balance::Blue>()));
        row(balance, "Green", decimalText(color.template get<typename Color::Balance::Green>()));
        row(balance, "Red", decimalText(color.template get<typename Color::Balance::Red>()));
        // Only the 3D tree shows the experimental colour mode; if constexpr discards this branch
        // for Settings2D, so that type need not have it.
        if constexpr(std::is_same_v<Settings, Yarvo::Settings>)
        {
            row(group(colorContainer, "Experimental", backPriority), "Mode", sdkText(color.template get<typename Color::Experimental::Mode>()));
        }
        row(colorContainer, "Gamma", decimalText(color.template get<typename Color::Gamma>()));
        // Returns the Processing group so the 3D caller can add Filters under it; the 2D caller
        // ignores it.
        return processing;
    }

    void addFilters(Container *processing, const S::Processing::Filters &filters)
    {
        using F = S::Processing::Filters;
        Container *container = group(processing, "Filters");

        using Cluster = F::Cluster::Removal;
        const Cluster &cluster = filters.get<Cluster>();
        // The Cluster group is always added; only its Removal subgroup depends on the enabled
        // setting.
        if(Container *removal = addEnabledGroup(group(container, "Cluster"), "Removal", cluster))
        {
            row(removal, "MaxNeighborDistance", decimalText(cluster.get<Cluster::MaxNeighborDistance>()));
            row(removal, "MinArea", decimalText(cluster.get<Cluster::MinArea>()));
        }

        // The Experimental group is added even while all its filters are off, showing just their
        // Enabled rows, and backPriority moves it behind the other filter groups.
        Container *experimental = group(container, "Experimental", backPriority);
        Container *contrast = group(experimental, "ContrastDistortion");
        using Correction = F::Experimental::ContrastDistortion::Correction;
        const Correction &correction = filters.get<Correction>();
        // Correction and Removal both sit under ContrastDistortion, each with its own Enabled row.
        if(Container *enabled = addEnabledGroup(contrast, "Correction", correction))
        {
            row(enabled, "Strength", decimalText(correction.get<Correction::Strength>()));
        }
        using ContrastRemoval = F::Experimental::ContrastDistortion::Removal;
        const ContrastRemoval &contrastRemoval = filters.get<ContrastRemoval>();
        if(Container *enabled = addEnabledGroup(contrast, "Removal", contrastRemoval))
        {
            row(enabled, "Threshold", decimalText(contrastRemoval.get<ContrastRemoval::Threshold>()));
        }
        using HoleFilling = F::Experimental::HoleFilling;
        const HoleFilling &holeFilling = filters.get<HoleFilling>();
        if(Container *enabled = addEnabledGroup(experimental, "HoleFilling", holeFilling))
        {
            row(enabled, "HoleSize", decimalText(holeFilling.get<HoleFilling::HoleSize>()));
            row(enabled, "Strictness", sdkText(holeFilling.get<HoleFilling::Strictness>()));
        }

        Container *noise = group(container, "Noise");
        using NoiseRemoval = F::Noise::Removal;
        const NoiseRemoval &noiseRemoval = filters.get<NoiseRemoval>();
        if(Container *enabled = addEnabledGroup(noise, "Removal", noiseRemoval))
        {
            row(enabled, "Threshold", decimalText(noiseRemoval.get<NoiseRemoval::Threshold>()));
        }
        // Repair and Suppression have no detail rows, so the returned group is not used.
        addEnabledGroup(noise, "Repair", filters.get<F::Noise::Repair>(), backPriority);
        addEnabledGroup(noise, "Suppression", filters.get<F::Noise::Suppression>());

        using Outlier = F::Outlier::Removal;
        const Outlier &outlier = filters.get<Outlier>();
        if(Container *enabled = addEnabledGroup(group(container, "Outlier"), "Removal", outlier))
        {
            row(enabled, "Threshold", decimalText(outlier.get<Outlier::Threshold>()));
        }

        using Reflection = F::Reflection::Removal;
        const Reflection &reflection = filters.get<Reflection>();
        if(Container *enabled = addEnabledGroup(group(container, "Reflection"), "Removal", reflection))
        {
            // The reflection Mode sits in its own Experimental subgroup, added only while
            // reflection removal is on.
            row(group(enabled, "Experimental", backPriority), "Mode", sdkText(reflection.get<Reflection::Experimental::Mode>()));
        }

        using Gaussian = F::Smoothing::Gaussian;
        const Gaussian &gaussian = filters.get<Gaussian>();
        if(Container *enabled = addEnabledGroup(group(container, "Smoothing"), "Gaussian", gaussian))
        {
            row(enabled, "Sigma", decimalText(gaussian.get<Gaussian::Sigma>()));
        }
    }

    void addRegionOfInterest(Container *root, const S::RegionOfInterest &roi)
    {
        Container *container = group(root, "RegionOfInterest");
        using Box = S::RegionOfInterest::Box;
        const Box &box = roi.get<Box>();
        if(Container *enabled = addEnabledGroup(container, "Box", box))
        {
            // Extents moves behind the points and PointO in front of them.
            row(enabled, "Extents", sdkText(box.get<Box::Extents>()), backPriority);
            row(enabled, "PointA", pointText(box.get<Box::PointA>()));
            row(enabled, "PointB", pointText(box.get<Box::PointB>()));
            row(enabled, "PointO", pointText(box.get<Box::PointO>()), frontPriority);
        }
        using Depth = S::RegionOfInterest::Depth;
        const Depth &depth = roi.get<Depth>();
        if(Container *enabled = addEnabledGroup(container, "Depth", depth))
        {
            // The range shows as the SDK's text, not formatted here.
            row(enabled, "Range", sdkText(depth.get<Depth::Range>()));
        }
    }
} // namespace

namespace YarvoQt
{
    std::unique_ptr<TreeModel::Container> makeSettingsInfoTree(QObject *frame, const Yarvo::Settings &settings)
    {
        // The root's parent is the frame; top-level groups follow in the order added, with
        // Diagnostics and Experimental moved back by their priority.
        auto root = TreeModel::makeTreeContainer(frame, "Frame Settings");
        addAcquisitions(root.get(), settings);
        addEnabledGroup(root.get(), "Diagnostics", settings.get<S::Diagnostics>(), backPriority);
        row(group(root.get(), "Experimental", backPriority), "Engine", sdkText(settings.get<S::Experimental::Engine>()));
        // Filters go into the Processing group that addProcessingWithColor returns, next to Color.
        addFilters(addProcessingWithColor(root.get(), settings), settings.get<S::Processing::Filters>());
        addRegionOfInterest(root.get(), settings.get<S::RegionOfInterest>());
        Container *sampling = group(root.get(), "Sampling");
        // Both sampling rows use the SDK's own text.
        row(sampling, "Color", sdkText(settings.get<S::Sampling::Color>()));
        row(sampling, "Pixel", sdkText(settings.get<S::Sampling::Pixel>()));
        return root;
    }

    std::unique_ptr<TreeModel::Container> makeSettingsInfoTree(QObject *frame, const Yarvo::Settings2D &settings)
    {
        auto root = TreeModel::makeTreeContainer(frame, "Frame Settings");
        addAcquisitions(root.get(), settings);
        // The 2D tree shows only acquisitions and colour processing, without the experimental
        // colour mode.
        addProcessingWithColor(root.get(), settings);
        return root;
    }
} // namespace YarvoQt
