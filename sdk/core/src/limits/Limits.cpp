/*
 * Answers the limit queries from the per-model table. Each query finds the node's row at compile
 * time, picks the camera's column from its Model, and reads that entry's min and max, its initial
 * value or its valid list. validRange alone first asks the scripted-limits check whether this
 * serial number and node type are marked unbounded, and if so returns a range spanning the whole
 * value type. The templates are defined only here and explicitly instantiated through X-macro
 * lists, so other translation units can use only the listed node and query pairs.
 */
#include <Yarvo/Limits.h>

#include "sdk/core/src/limits/CameraModel.h"
#include "sdk/core/src/limits/ModelLimitsTable.h"
#include "sdk/core/src/limits/ScriptedLimits.h"

#include <chrono>
#include <limits>
#include <typeinfo>

namespace Yarvo::Detail
{
    namespace
    {
        template<typename Node>
        const Limits::LimitOf<Node> &limitOf(const CameraInfo &cameraInfo)
        {
            // rowOf is resolved at compile time. modelColumn runs before the array is indexed, so
            // a model outside the table throws instead of reading past the eight columns. The
            // reference points into the static table and stays valid for the program's lifetime.
            return Limits::rowOf<Node>(Limits::modelLimitsTable).models[Limits::modelColumn(cameraInfo)];
        }

        /// The range that means "no limit" for each value type.
        template<typename T>
        Range<T> unboundedRange()
        {
            // std::numeric_limits has no specialization for chrono durations, so the microseconds
            // case is given explicitly as the zero-length range.
            if constexpr(std::is_same_v<T, std::chrono::microseconds>)
            {
                return { T{ 0 }, T{ 0 } };
            }
            else
            {
                // For example, double gives {lowest double, max double} and int gives {INT_MIN,
                // INT_MAX}.
                return { std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max() };
            }
        }
    } // namespace

    template<typename Node>
    Range<typename Node::ValueType> validRange(TypeTraits::TypeIdentity<Node>, const CameraInfo &cameraInfo)
    {
        // The table lookup comes before the scripted check, so an unsupported model throws even
        // for a camera scripted as unbounded.
        const auto &limit = limitOf<Node>(cameraInfo);
        if(Limits::isScriptedUnbounded(Limits::serialNumberOf(cameraInfo), typeid(Node)))
        {
            return unboundedRange<typename Node::ValueType>();
        }
        // This compiles only for Bounded entries, so only nodes whose value type is not an enum
        // and that have a minimum can be instantiated for validRange.
        return { limit.min, limit.max };
    }

    template<typename Node>
    Node defaultValue(TypeTraits::TypeIdentity<Node>, const CameraInfo &cameraInfo)
    {
        // Every limit kind has an initial member, so defaultValue works for bounded, enumerated
        // and default-only rows alike.
        return Node{ limitOf<Node>(cameraInfo).initial };
    }

    template<typename Node>
    std::set<typename Node::ValueType> validValues(TypeTraits::TypeIdentity<Node>, const CameraInfo &cameraInfo)
    {
        // Only Enumerated entries have valid, so instantiating this for any other node fails to
        // compile.
        const auto &valid = limitOf<Node>(cameraInfo).valid;
        // The std::set orders the enumerators and drops duplicates. For a Gamma camera the Engine
        // row yields {phase, stripe, omni}.
        return { valid.begin(), valid.end() };
    }

    // The nodes each query serves; a node missing here fails to link where it is asked for.
#define YARVO_LIMITS_3D_RANGES(X)                                                                                      \
    X(Settings::Acquisition::Aperture)                                                                                 \
    X(Settings::Acquisition::Brightness)                                                                               \
    X(Settings::Acquisition::ExposureTime)                                                                             \
    X(Settings::Acquisition::Gain)                                                                                     \
    X(Settings::Processing::Color::Balance::Blue)                                                                      \
    X(Settings::Processing::Color::Balance::Green)                                                                     \
    X(Settings::Processing::Color::Balance::Red)                                                                       \
    X(Settings::Processing::Color::Gamma)                                                                              \
    X(Settings::Processing::Filters::Cluster::Removal::MaxNeighborDistance)                                           \
    X(Settings::Processing::Filters::Cluster::Removal::MinArea)                                                       \
    X(Settings::Processing::Filters::Experimental::ContrastDistortion::Correction::Strength)                          \
    X(Settings::Processing::Filters::Experimental::ContrastDistortion::Removal::Threshold)                            \
    X(Settings::Processing::Filters::Experimental::HoleFilling::HoleSize)                                             \
    X(Settings::Processing::Filters::Experimental::HoleFilling::Strictness)                                           \
    X(Settings::Processing::Filters::Noise::Removal::Threshold)                                                       \
    X(Settings::Processing::Filters::Outlier::Removal::Threshold)                                                     \
    X(Settings::Processing::Filters::Smoothing::Gaussian::Sigma)

// The 2D nodes have their own rows in the same table and reach the same templates.
#define YARVO_LIMITS_2D_RANGES(X)                                                                                      \
    X(Settings2D::Acquisition::Aperture)                                                                               \
    X(Settings2D::Acquisition::Brightness)                                                                             \
    X(Settings2D::Acquisition::ExposureTime)                                                                           \
    X(Settings2D::Acquisition::Gain)                                                                                   \
    X(Settings2D::Processing::Color::Balance::Blue)                                                                    \
    X(Settings2D::Processing::Color::Balance::Green)                                                                   \
    X(Settings2D::Processing::Color::Balance::Red)                                                                     \
    X(Settings2D::Processing::Color::Gamma)

// Enumeration nodes get validValues and defaultValue but not validRange, since their rows hold no
// bounds.
#define YARVO_LIMITS_ENUMERATIONS(X)                                                                                   \
    X(Settings::Experimental::Engine)                                                                                  \
    X(Settings::Processing::Color::Experimental::Mode)                                                                 \
    X(Settings::Processing::Filters::Reflection::Removal::Experimental::Mode)                                         \
    X(Settings::Sampling::Color)                                                                                       \
    X(Settings::Sampling::Pixel)

// These nodes are instantiated for defaultValue only. Their rows hold just an initial value, even
// where that value is itself a Range or a point.
#define YARVO_LIMITS_DEFAULT_ONLY(X)                                                                                   \
    X(Settings::Diagnostics::Enabled)                                                                                  \
    X(Settings::Processing::Filters::Cluster::Removal::Enabled)                                                       \
    X(Settings::Processing::Filters::Experimental::ContrastDistortion::Correction::Enabled)                           \
    X(Settings::Processing::Filters::Experimental::ContrastDistortion::Removal::Enabled)                              \
    X(Settings::Processing::Filters::Experimental::HoleFilling::Enabled)                                              \
    X(Settings::Processing::Filters::Noise::Removal::Enabled)                                                         \
    X(Settings::Processing::Filters::Noise::Repair::Enabled)                                                          \
    X(Settings::Processing::Filters::Noise::Suppression::Enabled)                                                     \
    X(Settings::Processing::Filters::Outlier::Removal::Enabled)                                                       \
    X(Settings::Processing::Filters::Reflection::Removal::Enabled)                                                    \
    X(Settings::Processing::Filters::Smoothing::Gaussian::Enabled)                                                    \
    X(Settings::RegionOfInterest::Box::Enabled)                                                                        \
    X(Settings::RegionOfInterest::Box::Extents)                                                                        \
    X(Settings::RegionOfInterest::Box::PointA)                                                                         \
    X(Settings::RegionOfInterest::Box::PointB)                                                                         \
    X(Settings::RegionOfInterest::Box::PointO)                                                                         \
    X(Settings::RegionOfInterest::Depth::Enabled)                                                                      \
    X(Settings::RegionOfInterest::Depth::Range)

// Each macro emits one explicit instantiation definition, including its semicolon, so a list
// expands to consecutive declarations with no separators.
#define YARVO_INSTANTIATE_RANGE(Node)                                                                                  \
    template Range<Node::ValueType> validRange(TypeTraits::TypeIdentity<Node>, const CameraInfo &);
#define YARVO_INSTANTIATE_DEFAULT(Node) template Node defaultValue(TypeTraits::TypeIdentity<Node>, const CameraInfo &);
#define YARVO_INSTANTIATE_VALUES(Node)                                                                                 \
    template std::set<Node::ValueType> validValues(TypeTraits::TypeIdentity<Node>, const CameraInfo &);

    // defaultValue is instantiated for every list, validRange for the 3D and 2D lists, and
    // validValues for the enumerations. A node listed here without a row in the table fails to
    // compile in rowOf.
    YARVO_LIMITS_3D_RANGES(YARVO_INSTANTIATE_RANGE)
    YARVO_LIMITS_2D_RANGES(YARVO_INSTANTIATE_RANGE)
    YARVO_LIMITS_ENUMERATIONS(YARVO_INSTANTIATE_VALUES)
    YARVO_LIMITS_3D_RANGES(YARVO_INSTANTIATE_DEFAULT)
    YARVO_LIMITS_2D_RANGES(YARVO_INSTANTIATE_DEFAULT)
    YARVO_LIMITS_ENUMERATIONS(YARVO_INSTANTIATE_DEFAULT)
    YARVO_LIMITS_DEFAULT_ONLY(YARVO_INSTANTIATE_DEFAULT)
} // namespace Yarvo::Detail
