/*
 * Tests the YAML conversions for PointXYZ, Range and Buffer2D in both directions. Decoding goes
 * through convert::decode, which returns false on a wrong shape, and through as<>, which turns
 * that into BadConversion. Encoding goes to nodes and to emitted text. The Buffer2D constructor is
 * checked against data that does not fill its shape, and a typed round trip checks that emitted
 * text decodes back to the same buffer. Helpers emit a value as text, build an invalid node and
 * capture the message of an ArgumentInvalid.
 */
#include "sdk/common/SdkValueYaml.h"

#include "sdk/common/Exception.h"
#include "tests/support/ThrownText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    template<typename T>
    std::string emitted(const T &value)
    {
        YAML::Emitter emitter;
        emitter << value;
        return emitter.c_str();
    }

    /// What a lookup of a missing key in a constant node gives.
    YAML::Node invalidNode()
    {
        const YAML::Node map = YAML::Load("{a: 1}");
        // Indexing a const node with a missing key gives an invalid node. The tests below show
        // that decoding it throws YAML::InvalidNode rather than returning false.
        return map["missing"];
    }

    std::string thrownMessage(const std::string &yaml)
    {
        return YarvoTest::thrownText<Yarvo::Exceptions::ArgumentInvalid>(
            [&] { YAML::Load(yaml).as<Yarvo::Buffer2D<std::int32_t>>(); });
    }

    TEST(PointXYZYaml, DecodesOnlyASequenceOfThree)
    {
        const Yarvo::PointXYZ point = YAML::Load("[1.5, -2, 3]").as<Yarvo::PointXYZ>();
        EXPECT_EQ(point, (Yarvo::PointXYZ{ 1.5F, -2.F, 3.F }));

        for(const char *wrongShape : { "[1, 2]", "[1, 2, 3, 4]", "7", "{x: 1, y: 2, z: 3}", "~" })
        {
            Yarvo::PointXYZ untouched{ 9.F, 9.F, 9.F };
            // decode returns false on a wrong shape and leaves the target unchanged, and as<>
            // turns that false into BadConversion.
            EXPECT_FALSE(YAML::convert<Yarvo::PointXYZ>::decode(YAML::Load(wrongShape), untouched)) << wrongShape;
            EXPECT_EQ(untouched, (Yarvo::PointXYZ{ 9.F, 9.F, 9.F }));
            EXPECT_THROW(YAML::Load(wrongShape).as<Yarvo::PointXYZ>(), YAML::BadConversion) << wrongShape;
        }
        // The length is right here, but a non-numeric element still fails.
        EXPECT_THROW(YAML::Load("[1, x, 3]").as<Yarvo::PointXYZ>(), YAML::BadConversion);
        Yarvo::PointXYZ fromInvalid;
        EXPECT_THROW(YAML::convert<Yarvo::PointXYZ>::decode(invalidNode(), fromInvalid), YAML::InvalidNode);
    }

    TEST(PointXYZYaml, EncodesAndEmitsASequence)
    {
        const Yarvo::PointXYZ point{ 0.5F, -1.F, 1000.F };
        const YAML::Node node{ point };
        ASSERT_TRUE(node.IsSequence());
        EXPECT_EQ(node.as<Yarvo::PointXYZ>(), point);
        // Emitted in block style, one element per line, with whole numbers written without a
        // fraction.
        EXPECT_EQ(emitted(point), "- 0.5\n- -1\n- 1000");
    }

    template<typename T>
    class RangeYaml : public testing::Test
    {};
    using RangeTypes = testing::Types<float, double>;
    TYPED_TEST_SUITE(RangeYaml, RangeTypes);

    TYPED_TEST(RangeYaml, DecodesMinAndMax)
    {
        using Range = Yarvo::Range<TypeParam>;
        EXPECT_EQ(YAML::Load("[200, 1500.5]").as<Range>(), (Range{ 200, 1500.5 }));
        // Equal bounds are accepted.
        EXPECT_EQ(YAML::Load("[2, 2]").as<Range>(), (Range{ 2, 2 }));

        for(const char *wrongShape : { "[1]", "[1, 2, 3]", "1", "{min: 1, max: 2}" })
        {
            EXPECT_THROW(YAML::Load(wrongShape).as<Range>(), YAML::BadConversion) << wrongShape;
        }
        // NaN compares false with everything, so a NaN bound fails the min <= max check just as an
        // inverted range does.
        for(const char *inverted : { "[5, 2]", "[.nan, 1]", "[1, .nan]" })
        {
            try
            {
                YAML::Load(inverted).as<Range>();
                ADD_FAILURE() << inverted;
            }
            catch(const std::invalid_argument &e)
            {
                // An inverted range escapes as std::invalid_argument, not as BadConversion.
                EXPECT_STREQ(e.what(), "Range is expected to have min <= max");
            }
        }
    }

    TYPED_TEST(RangeYaml, EncodesAndEmitsASequence)
    {
        const Yarvo::Range<TypeParam> range{ -10, 100 };
        EXPECT_EQ(YAML::Node{ range }.as<Yarvo::Range<TypeParam>>(), range);
        EXPECT_EQ(emitted(range), "- -10\n- 100");
    }

    TEST(Buffer2D, RefusesDataThatDoesNotFillTheShape)
    {
        // 2^32 rows times 2^32 columns is 2^64, which wraps to 0 in 64 bits and would match an
        // empty vector if only the product were checked. The expected refusal shows that the
        // constructor catches this overflow.
        const std::uint64_t huge = std::uint64_t{ 1 } << 32;
        struct Case
        {
            Yarvo::Buffer2DShape shape;
            std::size_t dataSize;
            const char *message;
        };
        // Zero rows with one element is refused, so a shape with no rows takes no data.
        for(const Case &c : { Case{ { 2, 3 }, 5, "Mismatch between Buffer shape and data size { shape: { 2, 3 } }" },
                              Case{ { 0, 3 }, 1, "Mismatch between Buffer shape and data size { shape: { 0, 3 } }" },
                              // rows x columns wraps around to 0
                              Case{ { huge, huge }, 0,
                                    "Mismatch between Buffer shape and data size { shape: { 4294967296, 4294967296 } }" } })
        {
            try
            {
                Yarvo::Buffer2D<float>{ c.shape, std::vector<float>(c.dataSize) };
                ADD_FAILURE() << c.message;
            }
            catch(const Yarvo::Exceptions::ArgumentInvalid &e)
            {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
        // Six elements fill a 2 x 3 shape exactly.
        const Yarvo::Buffer2D<float> filled{ { 2, 3 }, std::vector<float>(6, 1.F) };
        EXPECT_EQ(filled.shape(), (Yarvo::Buffer2DShape{ 2, 3 }));
    }

    TEST(Buffer2DYaml, DecodesRowsInRowMajorOrder)
    {
        const auto buffer = YAML::Load("[[1, 2, 3], [4, 5, 6]]").as<Yarvo::Buffer2D<std::int32_t>>();
        EXPECT_EQ(buffer.shape(), (Yarvo::Buffer2DShape{ 2, 3 }));
        // Rows are joined in order: row 0 gives 1, 2, 3 and row 1 gives 4, 5, 6.
        EXPECT_EQ(buffer.data(), (std::vector<std::int32_t>{ 1, 2, 3, 4, 5, 6 }));

        const auto emptyRows = YAML::Load("[[], []]").as<Yarvo::Buffer2D<std::int32_t>>();
        // Rows with no elements still count, giving 2 rows by 0 columns.
        EXPECT_EQ(emptyRows.shape(), (Yarvo::Buffer2DShape{ 2, 0 }));
    }

    TEST(Buffer2DYaml, EmptySequenceScalarOrNullIsTheEmptyBuffer)
    {
        // A scalar such as 5 is accepted too and decodes to the empty buffer, replacing the 1 x 1
        // buffer set up before.
        for(const char *empty : { "[]", "~", "5" })
        {
            Yarvo::Buffer2D<double> buffer{ { 1, 1 }, { 2.0 } };
            EXPECT_TRUE(YAML::convert<Yarvo::Buffer2D<double>>::decode(YAML::Load(empty), buffer)) << empty;
            EXPECT_EQ(buffer.shape(), (Yarvo::Buffer2DShape{ 0, 0 })) << empty;
            EXPECT_TRUE(buffer.data().empty());
        }
    }

    TEST(Buffer2DYaml, NonRectangularNodeNamesTheWholeNode)
    {
        // The message quotes the whole node in flow style, not just the short row.
        EXPECT_EQ(thrownMessage("[[1, 2, 3], [4, 5]]"),
                  "YAML node of Buffer2D has non-rectangular size { node: [[1, 2, 3], [4, 5]] }");
        EXPECT_EQ(thrownMessage("[[1, 2], [3, 4], [5]]"),
                  "YAML node of Buffer2D has non-rectangular size { node: [[1, 2], [3, 4], [5]] }");
        // A scalar row has no children, so it is a row of another length.
        EXPECT_EQ(thrownMessage("[[1, 2], 3]"), "YAML node of Buffer2D has non-rectangular size { node: [[1, 2], 3] }");
        // A scalar first row is as mismatched as a scalar second row.
        EXPECT_EQ(thrownMessage("[3, [1, 2]]"), "YAML node of Buffer2D has non-rectangular size { node: [3, [1, 2]] }");
    }

    TEST(Buffer2DYaml, RowsThatAreNoSequencesAreTheWrongKind)
    {
        // Read as rows without elements, [1, 2, 3] would become a 3 x 0 buffer and lose its numbers.
        for(const char *wrongKind : { "[1, 2, 3]", "[[], 3]", "[[1, 2], {a: 1, b: 2}]", "[~, ~]", "{a: [1]}" })
        {
            Yarvo::Buffer2D<std::int32_t> buffer;
            EXPECT_FALSE(YAML::convert<Yarvo::Buffer2D<std::int32_t>>::decode(YAML::Load(wrongKind), buffer))
                << wrongKind;
            EXPECT_THROW(YAML::Load(wrongKind).as<Yarvo::Buffer2D<std::int32_t>>(), YAML::BadConversion) << wrongKind;
        }
    }

    TEST(Buffer2DYaml, ElementThatIsNoNumberOfTheTypeIsABadConversion)
    {
        EXPECT_THROW(YAML::Load("[[1, x]]").as<Yarvo::Buffer2D<std::int32_t>>(), YAML::BadConversion);
        // -1 and 70000 both fall outside uint16_t, whose maximum is 65535, so the element
        // conversion refuses them.
        EXPECT_THROW(YAML::Load("[[1, -1]]").as<Yarvo::Buffer2D<std::uint16_t>>(), YAML::BadConversion);
        EXPECT_THROW(YAML::Load("[[1, 70000]]").as<Yarvo::Buffer2D<std::uint16_t>>(), YAML::BadConversion);
        Yarvo::Buffer2D<float> buffer;
        EXPECT_THROW(YAML::convert<Yarvo::Buffer2D<float>>::decode(invalidNode(), buffer), YAML::InvalidNode);
    }

    TEST(Buffer2DYaml, EmitsAFlowSequenceWithOneRowALine)
    {
        const Yarvo::Buffer2D<std::int32_t> ints{ { 2, 2 }, { 1, -2, 3, 4 } };
        // Flow style with a line break before each row.
        EXPECT_EQ(emitted(ints), "[\n[1, -2],\n[3, 4]]");

        const float inf = std::numeric_limits<float>::infinity();
        const Yarvo::Buffer2D<float> floats{ { 1, 4 }, { 0.25F, inf, -inf, std::nanf("") } };
        // Infinities and NaN are written as YAML's .inf, -.inf and .nan.
        EXPECT_EQ(emitted(floats), "[\n[0.25, .inf, -.inf, .nan]]");

        const Yarvo::Buffer2D<char> characters{ { 1, 2 }, { 'a', 'Z' } };
        // char elements are emitted as characters, not as numbers.
        EXPECT_EQ(emitted(characters), "[\n[a, Z]]");

        // An empty buffer is emitted as an empty flow sequence, which decodes back to the empty
        // buffer.
        EXPECT_EQ(emitted(Yarvo::Buffer2D<double>{}), "[]");
    }

    template<typename T>
    class Buffer2DRoundTrip : public testing::Test
    {};
    using ElementTypes = testing::Types<float, double, std::int32_t, char, std::uint16_t>;
    TYPED_TEST_SUITE(Buffer2DRoundTrip, ElementTypes);

    TYPED_TEST(Buffer2DRoundTrip, EmittedTextDecodesToTheSameBuffer)
    {
        // The same six values are used for every element type, including char and uint16_t.
        const std::vector<TypeParam> data{ TypeParam(65), TypeParam(66), TypeParam(67),
                                           TypeParam(97), TypeParam(98), TypeParam(99) };
        const Yarvo::Buffer2D<TypeParam> buffer{ { 3, 2 }, data };
        // The template keyword is needed because as is a member template called on a node whose
        // conversion depends on TypeParam.
        const auto decoded = YAML::Load(emitted(buffer)).template as<Yarvo::Buffer2D<TypeParam>>();
        EXPECT_EQ(decoded.shape(), buffer.shape());
        EXPECT_EQ(decoded.data(), data);
    }
} // namespace
