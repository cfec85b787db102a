/*
 * Checks each settings value kind through the Leaf interface, using a table of cases. Each case
 * builds a fresh leaf, applies one write, and compares the stored value and the count of
 * valueChanged signals. Composite kinds are flattened into lists by storedValue so that one
 * comparison covers them all. Further tests cover how a pair orders its values and refuses NaN,
 * how enumeration indexes map to keys, how resetToDefault behaves, and the setting type and
 * decimals each kind reports.
 */
#include "qt/settings/BoolValue.h"
#include "qt/settings/DecimalPair.h"
#include "qt/settings/DecimalRange.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/EnumerationValue.h"
#include "qt/settings/IntRange.h"
#include "qt/settings/IntValue.h"
#include "qt/settings/PointXYZValue.h"

#include <QSignalSpy>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace
{
    using namespace YarvoQt::Settings;

    const double nan = std::numeric_limits<double>::quiet_NaN();

    std::unique_ptr<Meta> meta()
    {
        // Label, empty description, priority 1, and the single-acquisition live-mode mutability,
        // which PointXYZValue's children are expected to copy.
        return std::make_unique<Meta>("label", QString{}, 1, Meta::MutableOnlyInSingleAcquisitionLiveMode);
    }

    const QMap<int, QString> frequencies{ { 0, "Off" }, { 1, "50 Hz" }, { 2, "60 Hz" } };

    using Factory = std::function<Leaf *(QObject *)>;
    using Write = std::function<void(Leaf *)>;

    Write writeValue(const QVariant &value)
    {
        // Writing through the Qt property system rather than the typed setter, since that is the
        // path QML takes.
        return [value](Leaf *leaf) { leaf->setProperty("value", value); };
    }

    Write writeProperty(const char *name, const QVariant &value)
    {
        // The name must point at a literal that outlives the lambda, as all the string literals
        // passed here do.
        return [name, value](Leaf *leaf) { leaf->setProperty(name, value); };
    }

    QVariant storedValue(Leaf *leaf)
    {
        // A point's coordinates come out as floats, which is why the expected lists use 1.F and
        // the like.
        if(auto *point = qobject_cast<PointXYZValue *>(leaf))
        {
            const auto p = point->value();
            return QVariantList{ p.x, p.y, p.z };
        }
        if(auto *pair = qobject_cast<DecimalPair *>(leaf))
        {
            // A pair is listed in child order as stored, not as the min-to-max order that value()
            // returns.
            return QVariantList{ pair->first()->property("value"), pair->second()->property("value") };
        }
        return leaf->property("value");
    }

    bool sameValue(const QVariant &a, const QVariant &b)
    {
        // QVariant equality is false for NaN against NaN, so two NaN doubles are treated as equal
        // here; every other case uses ==.
        if(a.userType() == QMetaType::Double && b.userType() == QMetaType::Double && std::isnan(a.toDouble()))
        {
            return std::isnan(b.toDouble());
        }
        return a == b;
    }

    struct KindCase
    {
        // The what field is printed with a failure, the stored field holds the value expected
        // after the write, and the emitted field is the expected valueChanged count.
        const char *what;
        Factory make;
        Write write;
        QVariant stored;
        int emitted;
    };

    TEST(SettingsValueKinds, writesAreStoredOnlyWithinBoundsAndSignalOnlyOnChange)
    {
        const Factory boolFalse = [](QObject *p) { return new BoolValue{ p, meta(), false }; };
        const Factory int5 = [](QObject *p) { return new IntValue{ p, meta(), 5 }; };
        const Factory decimal = [](QObject *p) { return new DecimalValue{ p, meta(), 1.5 }; };
        const Factory decimalNaN = [](QObject *p) { return new DecimalValue{ p, meta(), nan }; };
        const Factory intRange = [](QObject *p) { return new IntRange{ p, meta(), 0, 10, 5, 1 }; };
        const Factory intSuggested = [](QObject *p) {
            return new IntRangeWithSuggestedValues{ p, meta(), 0, 10, 5, { 0, 5, 10 } };
        };
        const Factory decimalRange = [](QObject *p) { return new DecimalRange{ p, meta(), 0, 2.5, 1, 0.1 }; };
        const Factory decimalSuggested = [](QObject *p) {
            return new DecimalRangeWithSuggestedValues{ p, meta(), 0, 2.5, 1, { 0, 1, 2.5 } };
        };
        const Factory enumeration = [](QObject *p) { return new EnumerationValue{ p, meta(), 2, frequencies }; };
        const Factory point = [](QObject *p) { return new PointXYZValue{ p, meta(), { 1, 2, 3 } }; };
        const Factory pair = [](QObject *p) { return new DecimalPair{ p, meta(), 100, -10 }; };

        // Range bounds are inclusive, and writes outside a range or of NaN are dropped without a
        // signal. Suggested values limit a write to the bounds but do not snap it to a suggestion.
        // Writing NaN to a plain decimal signals even if NaN is already stored. An enumeration
        // accepts only keys, or indexes from 0 to count minus 1.
        const KindCase cases[] = {
            { "bool changes", boolFalse, writeValue(true), true, 1 },
            { "bool unchanged", boolFalse, writeValue(false), false, 0 },
            { "int changes", int5, writeValue(-7), -7, 1 },
            { "int unchanged", int5, writeValue(5), 5, 0 },
            { "decimal changes", decimal, writeValue(2.25), 2.25, 1 },
            { "decimal takes NaN", decimal, writeValue(nan), nan, 1 },
            { "decimal NaN again signals", decimalNaN, writeValue(nan), nan, 1 },
            { "int range upper bound", intRange, writeValue(10), 10, 1 },
            { "int range lower bound", intRange, writeValue(0), 0, 1 },
            { "int range above", intRange, writeValue(11), 5, 0 },
            { "int range below", intRange, writeValue(-1), 5, 0 },
            { "int range unchanged", intRange, writeValue(5), 5, 0 },
            { "int suggestions bound", intSuggested, writeValue(10), 10, 1 },
            { "int suggestions do not snap", intSuggested, writeValue(7), 7, 1 },
            { "int suggestions above", intSuggested, writeValue(11), 5, 0 },
            { "decimal range upper bound", decimalRange, writeValue(2.5), 2.5, 1 },
            { "decimal range just above", decimalRange, writeValue(2.5000001), 1.0, 0 },
            { "decimal range NaN", decimalRange, writeValue(nan), 1.0, 0 },
            { "decimal suggestions lower bound", decimalSuggested, writeValue(0.0), 0.0, 1 },
            { "decimal suggestions NaN", decimalSuggested, writeValue(nan), 1.0, 0 },
            { "enumeration key", enumeration, writeValue(0), 0, 1 },
            { "enumeration not a key", enumeration, writeValue(5), 2, 0 },
            { "enumeration index", enumeration, writeProperty("currentIndex", 1), 1, 1 },
            { "enumeration index -1", enumeration, writeProperty("currentIndex", -1), 2, 0 },
            { "enumeration index past end", enumeration, writeProperty("currentIndex", 3), 2, 0 },
            { "point one coordinate", point,
              [](Leaf *l) { qobject_cast<PointXYZValue *>(l)->setValue({ 1, 5, 3 }); }, QVariantList{ 1.F, 5.F, 3.F }, 1 },
            { "point unchanged", point,
              [](Leaf *l) { qobject_cast<PointXYZValue *>(l)->setValue({ 1, 2, 3 }); }, QVariantList{ 1.F, 2.F, 3.F }, 0 },
            { "point child", point, [](Leaf *l) { l->property("z").value<QObject *>()->setProperty("value", 9.0); },
              QVariantList{ 1.F, 2.F, 9.F }, 1 },
            { "pair (100, -10) as range", pair,
              [](Leaf *l) {
                  // Writing the pair's own value back stores min and max in child order. That
                  // reverses (100, -10) into (-10, 100), and each child that changed signals once,
                  // which makes two signals.
                  auto *p = qobject_cast<DecimalPair *>(l);
                  p->setValue(p->value());
              },
              QVariantList{ -10.0, 100.0 }, 2 },
        };
        for(const auto &c : cases)
        {
            // A new owner on each pass deletes the leaf at the end of that pass, so no case sees
            // another case's state.
            QObject owner;
            Leaf *leaf = c.make(&owner);
            // The spy is attached after construction, so only signals from the write are counted.
            QSignalSpy changed{ leaf, &Leaf::valueChanged };
            c.write(leaf);
            EXPECT_TRUE(sameValue(storedValue(leaf), c.stored))
                << c.what << ": stored " << storedValue(leaf).toString().toStdString();
            EXPECT_EQ(changed.count(), c.emitted) << c.what;
        }
    }

    TEST(SettingsValueKinds, pairGivesItsSmallerValueAsMinimumAndRefusesNaN)
    {
        DecimalPair pair{ nullptr, meta(), 100, -10 };
        // The smaller value becomes the minimum whichever child holds it.
        EXPECT_EQ(pair.value(), (Yarvo::Range<double>{ -10, 100 }));
        EXPECT_EQ(qobject_cast<Node *>(pair.second())->meta()->label(), "Second value");
        for(QObject *child : { pair.first(), pair.second() })
        {
            // Each child is tested in turn; putting 1.0 back afterwards means the next pass only
            // has NaN in the child under test.
            child->setProperty("value", nan);
            EXPECT_THROW(pair.value(), std::invalid_argument);
            child->setProperty("value", 1.0);
        }
    }

    TEST(SettingsValueKinds, enumerationIndexesFollowAscendingKeys)
    {
        // The index counts along the ascending keys, so key 2 is index 2 and its name is "60 Hz".
        EnumerationValue frequency{ nullptr, meta(), 2, frequencies };
        EXPECT_EQ(frequency.currentIndex(), 2);
        EXPECT_EQ(frequency.valueAsString(), "60 Hz");
        EXPECT_EQ(frequency.validValues(), (QStringList{ "Off", "50 Hz", "60 Hz" }));
        QSignalSpy valueChanged{ &frequency, &Leaf::valueChanged };
        QSignalSpy indexChanged{ &frequency, &EnumerationValue::currentIndexChanged };
        frequency.setCurrentIndex(0);
        EXPECT_EQ(frequency.value(), 0);
        // setCurrentIndex signals a change of value and a change of index, one each.
        EXPECT_EQ(valueChanged.count(), 1);
        EXPECT_EQ(indexChanged.count(), 1);

        EnumerationValue sparse{ nullptr, meta(), 7, { { 20, "twenty" }, { 10, "ten" } } };
        // Keys 20 and 10 are listed as 10, then 20, whatever order the map literal gives.
        EXPECT_EQ(sparse.validValues(), (QStringList{ "ten", "twenty" }));
        EXPECT_EQ(sparse.valueOfIndex(1), 20);
        // An index past the end or below zero gives -1 instead of throwing.
        EXPECT_EQ(sparse.valueOfIndex(2), -1);
        EXPECT_EQ(sparse.valueOfIndex(-1), -1);
        // A default that is not a key leaves no valid index and an empty text, yet the stored
        // value keeps it.
        EXPECT_EQ(sparse.currentIndex(), -1) << "a default that is not a key";
        EXPECT_EQ(sparse.valueAsString(), QString{});
        sparse.resetToDefault();
        // Reset puts back the default 7 even though it is not a key.
        EXPECT_EQ(sparse.value(), 7);
    }

    TEST(SettingsValueKinds, resetPutsDefaultsBackOnlyWhereTheyAreValid)
    {
        // The default of 5 is outside 0 to 1, and the constructor stores it without checking it.
        DecimalRange outside{ nullptr, meta(), 0, 1, 5, 0.1 };
        EXPECT_EQ(outside.value(), 5.0) << "starts with its default, checked or not";
        outside.setValue(0.5);
        // Reset goes through the range check, so the default of 5 is refused and 0.5 stays.
        outside.resetToDefault();
        EXPECT_EQ(outside.value(), 0.5);

        IntRange inside{ nullptr, meta(), 0, 10, 5, 1 };
        inside.setValue(8);
        inside.resetToDefault();
        EXPECT_EQ(inside.value(), 5);

        PointXYZValue point{ nullptr, meta(), { 1, 2, 3 } };
        point.setValue({ 4, 5, 6 });
        QSignalSpy changed{ &point, &Leaf::valueChanged };
        point.resetToDefault();
        EXPECT_EQ(point.value(), (Yarvo::PointXYZ{ 1, 2, 3 }));
        // Each of the three coordinates goes back separately, and each one signals the parent
        // once, which makes three.
        EXPECT_EQ(changed.count(), 3);
        // Coordinates are child nodes with their own labels, and they copy the parent's
        // mutability.
        EXPECT_EQ(qobject_cast<Node *>(point.x())->meta()->label(), "X coordinate");
        EXPECT_EQ(qobject_cast<Node *>(point.x())->meta()->mutabilityWhileCapturing(),
                  Meta::MutableOnlyInSingleAcquisitionLiveMode);
    }

    TEST(SettingsValueKinds, kindsReportTheirTypeAndDecimals)
    {
        QObject owner;
        // An invalid QVariant for decimals means the kind has no decimals property.
        const struct
        {
            Node *node;
            Node::SettingType type;
            QVariant decimals;
        } cases[] = {
            { new BoolValue{ &owner, meta(), true }, Node::Bool, QVariant{} },
            { new IntValue{ &owner, meta(), 1 }, Node::Decimal, 0 },
            { new DecimalValue{ &owner, meta(), 1 }, Node::Decimal, 2 },
            { new IntRange{ &owner, meta(), 0, 1, 0, 1 }, Node::Range, 0 },
            { new DecimalRangeWithSuggestedValues{ &owner, meta(), 0, 1, 0, {} }, Node::Range, 2 },
            { new EnumerationValue{ &owner, meta(), 0, frequencies }, Node::Enumeration, QVariant{} },
            { new PointXYZValue{ &owner, meta(), {} }, Node::PointXYZ, QVariant{} },
            { new DecimalPair{ &owner, meta(), 0, 1 }, Node::DecimalPair, QVariant{} },
        };
        for(const auto &c : cases)
        {
            // IntValue reports Decimal with 0 decimals and DecimalValue reports 2, so an integer
            // and a real number share the same editor kind.
            EXPECT_EQ(c.node->settingType(), c.type) << c.node->metaObject()->className();
            EXPECT_EQ(c.node->property("decimals"), c.decimals) << c.node->metaObject()->className();
        }
    }
} // namespace
