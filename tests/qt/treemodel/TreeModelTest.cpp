/*
 * Tests the tree of info nodes built by the construction helpers: the owner, type, label and
 * priority each helper sets, and the order childNodes lists children in. The order sorts by
 * descending priority and keeps the order added among equal priorities, and it does not change
 * between calls. QML can compare node types through the registered enum but cannot create a node.
 */
#include "qt/treemodel/TreeBuilding.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

using namespace YarvoQt::TreeModel;

namespace
{
    QStringList labels(const QList<QObject *> &nodes)
    {
        // Every listed object is cast to Node without a check, so it is meant only for lists taken
        // from childNodes.
        QStringList result;
        for(QObject *node : nodes)
        {
            result << qobject_cast<Node *>(node)->label();
        }
        return result;
    }

    /// Builds a root whose children have the given labels and priorities, in that order.
    std::unique_ptr<Container> rootWith(const std::vector<std::pair<QString, int>> &children)
    {
        // Built with no QObject parent, so the returned unique_ptr alone owns the root and its
        // children go with it.
        auto root = makeTreeContainer(nullptr, "Frame Settings");
        for(const auto &[label, priority] : children)
        {
            // Each child is a one-line leaf whose value is "value"; only its label and priority
            // change between cases.
            addSettingsInfoLeaf(root.get(), label, "value", true, priority);
        }
        return root;
    }
} // namespace

TEST(TreeModelTest, ConstructionFunctionsSetKindPriorityAndOwner)
{
    QObject frame;
    const auto root = makeTreeContainer(&frame, "Frame Info");
    EXPECT_EQ(root->parent(), &frame);
    EXPECT_EQ(root->label(), "Frame Info");
    // Construction with no priority given leaves it at 0, as it does for the leaf below.
    EXPECT_EQ(root->priority(), 0);
    EXPECT_EQ(root->nodeType(), Node::NodeType::Container);

    Leaf *leaf = makeTreeLeaf(root.get(), "Model", "Yarvo Alpha M", false);
    EXPECT_EQ(leaf->parent(), root.get());
    EXPECT_EQ(leaf->nodeType(), Node::NodeType::Leaf);
    EXPECT_EQ(leaf->value(), "Yarvo Alpha M");
    EXPECT_FALSE(leaf->displayOnOneLine());
    EXPECT_EQ(leaf->priority(), 0);

    // A container's priority is taken from this call, here -1.
    Container *group = addSettingsInfoContainer(root.get(), "Acquisitions", -1);
    Leaf *setting = addSettingsInfoLeaf(group, "Gain", "1.00", true, 10);
    EXPECT_EQ(group->priority(), -1);
    EXPECT_EQ(setting->parent(), group);
    EXPECT_TRUE(setting->displayOnOneLine());
    EXPECT_EQ(setting->property("value").toString(), "1.00");
}

TEST(TreeModelTest, ChildrenComeByDescendingPriorityAndKeepTheirOrderAmongEquals)
{
    struct Case
    {
        std::vector<std::pair<QString, int>> added;
        QStringList listed;
    };
    // In the third case, Exposure Time at priority 1 comes first and the three at priority 0
    // follow in the order they were added; in the fourth case, -1 goes last.
    const std::vector<Case> cases{
        { {}, {} },
        { { { "0", 0 }, { "10", 10 }, { "-1", -1 }, { "1", 1 } }, { "10", "1", "0", "-1" } },
        { { { "Aperture", 0 }, { "Brightness", 0 }, { "Exposure Time", 1 }, { "Gain", 0 } },
          { "Exposure Time", "Aperture", "Brightness", "Gain" } },
        { { { "Enabled", 10 }, { "Extents", -1 }, { "PointA", 0 }, { "PointB", 0 }, { "PointO", 1 } },
          { "Enabled", "PointO", "PointA", "PointB", "Extents" } },
    };
    for(const Case &c : cases)
    {
        EXPECT_EQ(labels(rootWith(c.added)->childNodes()), c.listed);
    }
}

TEST(TreeModelTest, ManyEqualChildrenKeepTheOrderTheyWereAddedIn)
{
    // More children than a small-array sort handles, with one moved to each end.
    std::vector<std::pair<QString, int>> added;
    QStringList expected{ "first" };
    // Forty children at priority 0 stay in order between "first" at 1 and "last" at -1, even
    // though "first" was added last.
    for(int i = 0; i < 40; ++i)
    {
        added.emplace_back(QString("Acquisition %1").arg(i), 0);
        expected << QString("Acquisition %1").arg(i);
    }
    added.emplace_back("last", -1);
    added.emplace_back("first", 1);
    expected << "last";

    const auto root = rootWith(added);
    const QList<QObject *> once = root->childNodes();
    EXPECT_EQ(labels(once), expected);
    // A second call lists the same objects in the same order.
    EXPECT_EQ(root->childNodes(), once);
    // 40 plus "first" plus "last" gives 42 owned children, so sorting neither copies nor drops
    // any.
    EXPECT_EQ(root->children().size(), 42);
}

TEST(TreeModelTest, QmlComparesNodeTypesAndCannotCreateNodes)
{
    // Registering as uncreatable exposes the NodeType enum to QML while blocking creation of a
    // node in QML.
    qmlRegisterUncreatableType<Node>("com.yarvo", 1, 0, "TreeModelNode", "");
    QQmlEngine engine;
    const auto root = rootWith({ { "Gain", 0 } });
    engine.rootContext()->setContextProperty("root", root.get());

    QQmlComponent reader{ &engine };
    reader.setData("import QtQml 2.15\nimport com.yarvo 1.0\n"
                   "QtObject {\n"
                   "  property bool rootIsContainer: root.nodeType === TreeModelNode.Container\n"
                   "  property bool childIsLeaf: root.childNodes[0].nodeType === TreeModelNode.Leaf\n"
                   "  property string childLabel: root.childNodes[0].label\n"
                   "}",
                   QUrl{ "reader.qml" });
    // The object is owned here and deleted when the test ends; a null object means the QML failed,
    // and its errors are printed.
    std::unique_ptr<QObject> object{ reader.create() };
    ASSERT_TRUE(object) << reader.errorString().toStdString();
    EXPECT_TRUE(object->property("rootIsContainer").toBool());
    EXPECT_TRUE(object->property("childIsLeaf").toBool());
    EXPECT_EQ(object->property("childLabel").toString(), "Gain");

    QQmlComponent creator{ &engine };
    creator.setData("import com.yarvo 1.0\nTreeModelNode {}", QUrl{ "creator.qml" });
    std::unique_ptr<QObject> node{ creator.create() };
    // Creating a node fails with an error rather than giving an object.
    EXPECT_FALSE(node);
    EXPECT_TRUE(creator.isError());
}
