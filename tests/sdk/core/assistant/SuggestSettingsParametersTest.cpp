/*
 * Checks the validating wrappers of SuggestSettingsParameters. MaxCaptureTime must lie in an
 * inclusive millisecond range, and AmbientLightFrequency must be one of three enumerators. The
 * combined parameters must return what they were built from. Invalid values must throw with
 * messages that quote the rejected value.
 */
#include <Yarvo/CaptureAssistant.h>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace
{
    using Parameters = Yarvo::CaptureAssistant::SuggestSettingsParameters;
    using Frequency = Parameters::AmbientLightFrequency;
    using MaxCaptureTime = Parameters::MaxCaptureTime;

    template<typename Exception, typename Function>
    std::string thrownText(Function &&function)
    {
        // Only Exception is caught; any other exception escapes and fails the calling test, and a
        // call that throws nothing returns a text that no expected message equals.
        try
        {
            function();
        }
        catch(const Exception &e)
        {
            return e.what();
        }
        return "nothing thrown";
    }
} // namespace

TEST(SuggestSettingsParameters, MaxCaptureTimeAcceptsTwoHundredToTenThousandMilliseconds)
{
    struct Case
    {
        long milliseconds;
        const char *text;
    };
    // Probes both inclusive ends, 200 and 10000, the value one past each end, and a negative
    // value.
    const Case cases[] = {
        { 199, "MaxCaptureTime{ 199 } is not in range [200, 10000]" },
        { 200, "" },
        { 10000, "" },
        { 10001, "MaxCaptureTime{ 10001 } is not in range [200, 10000]" },
        { -1, "MaxCaptureTime{ -1 } is not in range [200, 10000]" },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE(c.milliseconds);
        const std::chrono::milliseconds value{ c.milliseconds };
        if(*c.text == '\0')
        {
            // A valid value must come back from value() unchanged.
            EXPECT_EQ(MaxCaptureTime{ value }.value(), value);
        }
        else
        {
            EXPECT_EQ(thrownText<std::out_of_range>([&] { MaxCaptureTime{ value }; }), c.text);
        }
    }
}

TEST(SuggestSettingsParameters, AmbientLightFrequencyAcceptsOnlyItsThreeEnumerators)
{
    for(const int key : { 0, 1, 2 })
    {
        EXPECT_EQ(static_cast<int>(Frequency{ static_cast<Frequency::ValueType>(key) }.value()), key);
    }
    // Values cast from outside the enumerators, one above and one below, must be refused rather
    // than stored.
    EXPECT_EQ(thrownText<std::invalid_argument>([] { Frequency{ static_cast<Frequency::ValueType>(3) }; }),
              "Invalid value: AmbientLightFrequency{ 3 }");
    EXPECT_EQ(thrownText<std::invalid_argument>([] { Frequency{ static_cast<Frequency::ValueType>(-1) }; }),
              "Invalid value: AmbientLightFrequency{ -1 }");
}

TEST(SuggestSettingsParameters, KeepsWhatItIsBuiltFrom)
{
    const Parameters parameters{ MaxCaptureTime{ std::chrono::milliseconds{ 1200 } },
                                 Frequency{ Frequency::ValueType::hz60 } };
    EXPECT_EQ(parameters.maxCaptureTime().value().count(), 1200);
    EXPECT_EQ(parameters.ambientLightFrequency().value(), Frequency::ValueType::hz60);
}
