/*
 * Checks the preset catalog that Yarvo::Presets::categories returns for each camera model index.
 * One test compares category and preset names, in order, against a fixed list. The other walks
 * every preset's settings and checks each acquisition against the camera's limits from validRange
 * and validValues. The helpers turn a loop index into a model, flatten categories into comparable
 * name pairs and run one range check per node.
 */
#include <Yarvo/Limits.h>
#include <Yarvo/Presets.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace
{
    using Yarvo::CameraInfo;
    using Yarvo::Detail::validRange;
    using Yarvo::Detail::validValues;
    using Yarvo::Detail::TypeTraits::TypeIdentity;
    using S = Yarvo::Settings;

    using Names = std::vector<std::pair<std::string, std::vector<std::string>>>;

    CameraInfo::Model modelNumber(std::size_t model)
    {
        // Builds a Model from a plain loop index by casting to its ValueType, so the tests can
        // walk every index below valueNames.size().
        return CameraInfo::Model{ static_cast<CameraInfo::Model::ValueType>(model) };
    }

    // Flattens categories into (category name, preset names) pairs and keeps both orders, so
    // EXPECT_EQ on the result also checks ordering.
    Names namesOf(const std::vector<Yarvo::Presets::Category> &categories)
    {
        Names names;
        for(const auto &category : categories)
        {
            names.emplace_back(category.name(), std::vector<std::string>{});
            for(const auto &preset : category.presets())
            {
                names.back().second.push_back(preset.name());
            }
        }
        return names;
    }

    bool endsWith(const std::string &text, const std::string &suffix)
    {
        // The size check comes first so the subtraction cannot wrap: for "Fast" and "_50Hz" it is
        // false and compare is never called.
        return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
    }

    template<typename Node, typename Group>
    void expectInRange(const Group &group, const CameraInfo &camera)
    {
        SCOPED_TRACE(Node::name);
        // The template keyword is needed because the type of group depends on a template
        // parameter.
        const auto &node = group.template get<Node>();
        // ASSERT_TRUE returns only from this helper, so the caller still checks the remaining
        // nodes of the acquisition.
        ASSERT_TRUE(node.hasValue());
        EXPECT_TRUE(validRange(TypeIdentity<Node>{}, camera).isInRange(node.value()));
    }
} // namespace

TEST(Presets, EachModelListsAFullFamilyAFrequencyOnlyFamilyAndAPlainPresetInFixedOrder)
{
    const Names expected{ { "Manufacturing", { "Specular", "Specular_50Hz", "Specular_60Hz" } },
                          { "Logistics", { "Parcels_50Hz", "Parcels_60Hz", "Fast" } } };
    for(std::size_t model = 0; model < CameraInfo::Model::valueNames.size(); ++model)
    {
        SCOPED_TRACE(CameraInfo::Model::valueNames[model]);
        const Names names = namesOf(Yarvo::Presets::categories(modelNumber(model)));
        // Index 0 must list no categories at all, and every other index must list exactly the two
        // expected categories.
        EXPECT_EQ(names, model == 0 ? Names{} : expected);
    }
}

TEST(Presets, EveryPresetStaysInsideItsModelsLimitsAndExposesWholeMainsPeriods)
{
    for(std::size_t model = 0; model < CameraInfo::Model::valueNames.size(); ++model)
    {
        const CameraInfo camera{ modelNumber(model) };
        for(const auto &category : Yarvo::Presets::categories(modelNumber(model)))
        {
            for(const auto &preset : category.presets())
            {
                SCOPED_TRACE(std::string{ CameraInfo::Model::valueNames[model] } + " " + preset.name());
                const S &settings = preset.settings();
                // ASSERT_FALSE ends the whole test at the first preset without acquisitions,
                // skipping every preset after it.
                ASSERT_FALSE(settings.acquisitions().isEmpty());
                const auto engines = validValues(TypeIdentity<S::Experimental::Engine>{}, camera);
                // The preset's engine has to appear exactly once among the engines this camera
                // accepts.
                EXPECT_EQ(engines.count(settings.get<S::Experimental::Engine>().value()), 1U);
                for(const auto &acquisition : settings.acquisitions().value())
                {
                    expectInRange<S::Acquisition::Aperture>(acquisition, camera);
                    expectInRange<S::Acquisition::Brightness>(acquisition, camera);
                    expectInRange<S::Acquisition::ExposureTime>(acquisition, camera);
                    expectInRange<S::Acquisition::Gain>(acquisition, camera);
                    const long exposure = acquisition.get<S::Acquisition::ExposureTime>().value().count();
                    // Exposure in microseconds must be a whole multiple of 10000 for names ending
                    // in "_50Hz" and of 8333 for "_60Hz". For example, 20000 passes the first
                    // check, while 25000 leaves 5000 and fails it. Presets with neither suffix,
                    // such as "Fast", skip both checks.
                    if(endsWith(preset.name(), "_50Hz"))
                    {
                        EXPECT_EQ(exposure % 10000, 0) << exposure;
                    }
                    if(endsWith(preset.name(), "_60Hz"))
                    {
                        EXPECT_EQ(exposure % 8333, 0) << exposure;
                    }
                }
            }
        }
    }
}
