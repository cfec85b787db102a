/*
 * Converts Settings and Settings2D to and from YAML by walking the settings tree generically:
 * forEachMember visits each child, and every member is handled as a leaf, a list or a nested
 * group. Writing skips members with nothing set and writes doubles with enough digits to read back
 * exactly; reading rejects non-name, unknown and duplicate keys, runs each leaf's own check, and
 * names the line and column of the node at fault. loadSettingsFile and saveSettingsFile add the
 * file reading and atomic writing and put the path in every error.
 */
#include "sdk/core/src/settings/SettingsYaml.h"

#include "sdk/common/Exception.h"
#include "sdk/common/SettingsFileSize.h"
#include "sdk/core/src/settings/FileWriting.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Yarvo::Detail::SettingsTree
{
    namespace
    {
        // Marks errors that already carry a location, so readMember rethrows them as they are
        // instead of locating them a second time.
        class SettingsFileError : public std::runtime_error
        {
        public:
            using std::runtime_error::runtime_error;
        };

        std::string located(const YAML::Mark &mark, const std::string &message)
        {
            if(mark.is_null())
            {
                return message;
            }
            return fmt::format("line {}, column {}: {}", mark.line + 1, mark.column + 1, message);
        }

        [[noreturn]] void fail(const YAML::Node &node, const std::string &message)
        {
            throw SettingsFileError{ located(node.Mark(), message) };
        }

        // ---- writing ----

        template<typename T>
        std::string numberText(T value)
        {
            // NaN and infinity use the YAML spellings .nan, .inf and -.inf, which yaml-cpp decodes
            // back into floating values.
            if(std::isnan(value))
            {
                return ".nan";
            }
            if(std::isinf(value))
            {
                return value > 0 ? ".inf" : "-.inf";
            }
            // Enough digits that reading the text gives back the same number.
            return fmt::format("{:.{}g}", value, std::numeric_limits<T>::max_digits10);
        }

        template<typename T>
        void writeValue(YAML::Emitter &out, const T &value)
        {
            out << value;
        }

        void writeValue(YAML::Emitter &out, double value)
        {
            out << numberText(value);
        }

        void writeValue(YAML::Emitter &out, std::chrono::microseconds value)
        {
            // Written as a plain integer count of microseconds; leafFrom reads it back as a 64-bit
            // integer.
            out << static_cast<long long>(value.count());
        }

        void writeValue(YAML::Emitter &out, const PointXYZ &value)
        {
            // Flow style puts the three coordinates on one line as a sequence, the shape
            // numbers<float, 3> expects when reading.
            out << YAML::Flow << YAML::BeginSeq << numberText(value.x) << numberText(value.y) << numberText(value.z)
                << YAML::EndSeq;
        }

        void writeValue(YAML::Emitter &out, const Range<double> &value)
        {
            out << YAML::Flow << YAML::BeginSeq << numberText(value.min()) << numberText(value.max()) << YAML::EndSeq;
        }

        // True when a leaf holds a value or any leaf below a group does; a list always counts as
        // set, so even an empty list is written, as an empty sequence. Once set is true the ||
        // stops visiting further children.
        template<typename Member>
        bool anySet(const Member &member)
        {
            if constexpr(isLeaf<Member>)
            {
                return member.hasValue();
            }
            else if constexpr(isList<Member>)
            {
                return true;
            }
            else
            {
                bool set = false;
                forEachMember(member, [&set](const auto &child) { set = set || anySet(child); });
                return set;
            }
        }

        template<typename Group>
        void writeGroupMap(YAML::Emitter &out, const Group &group);

        template<typename Member>
        void writeMember(YAML::Emitter &out, const Member &member)
        {
            // Members with nothing set are left out of the file, and on reading their absence
            // leaves them unset again.
            if(!anySet(member))
            {
                return;
            }
            out << YAML::Key << Member::name << YAML::Value;
            if constexpr(isLeaf<Member>)
            {
                if constexpr(std::is_enum_v<typename Member::ValueType>)
                {
                    // Enumerators are written by name; enumerator() maps the name back by its
                    // position in enumeratorNames.
                    out << member.toString();
                }
                else
                {
                    writeValue(out, member.value());
                }
            }
            else if constexpr(isList<Member>)
            {
                out << YAML::BeginSeq;
                for(const auto &element : member.value())
                {
                    // Every element is written, even one without values, so the count survives.
                    out << YAML::BeginMap << YAML::Key << std::decay_t<decltype(element)>::name << YAML::Value;
                    // Each element's values sit under its own name key, the one-key map shape
                    // readList requires.
                    writeGroupMap(out, element);
                    out << YAML::EndMap;
                }
                out << YAML::EndSeq;
            }
            else
            {
                writeGroupMap(out, member);
            }
        }

        template<typename Group>
        void writeGroupMap(YAML::Emitter &out, const Group &group)
        {
            out << YAML::BeginMap;
            forEachMember(group, [&out](const auto &member) { writeMember(out, member); });
            out << YAML::EndMap;
        }

        // ---- reading ----

        template<typename T>
        const char *expectedText()
        {
            // bool is an integral type, so it has to be tested before the integer case.
            if constexpr(std::is_same_v<T, bool>)
            {
                return "true or false";
            }
            else if constexpr(std::is_integral_v<T>)
            {
                return "an integer";
            }
            else
            {
                return "a number";
            }
        }

        template<typename T>
        T scalar(const YAML::Node &node, const char *name)
        {
            T value{};
            // The scalar test comes first so that a sequence or map also gets this message rather
            // than failing inside decode; text such as "abc" for a double fails decode.
            if(!node.IsScalar() || !YAML::convert<T>::decode(node, value))
            {
                fail(node, fmt::format("{} must be {}", name, expectedText<T>()));
            }
            return value;
        }

        template<typename T, std::size_t count>
        std::array<T, count> numbers(const YAML::Node &node, const char *name)
        {
            // A wrong count fails before any element is read, e.g. two numbers given for a point.
            if(!node.IsSequence() || node.size() != count)
            {
                fail(node, fmt::format("{} must be a sequence of {} numbers", name, count));
            }
            std::array<T, count> values{};
            for(std::size_t i = 0; i < count; ++i)
            {
                values[i] = scalar<T>(node[i], name);
            }
            return values;
        }

        template<typename Node>
        typename Node::ValueType enumerator(const YAML::Node &node)
        {
            const auto &names = Node::enumeratorNames;
            // A non-scalar node searches with an empty text so the one failure path below covers
            // both cases, its message listing every accepted name.
            const std::string text = node.IsScalar() ? node.Scalar() : std::string{};
            const auto found = std::find(std::begin(names), std::end(names), text);
            if(!node.IsScalar() || found == std::end(names))
            {
                fail(node,
                     fmt::format("{} must be one of: {}",
                                 Node::name,
                                 fmt::join(std::begin(names), std::end(names), ", ")));
            }
            // The name's position is the enum value, so enumeratorNames must list names in
            // enumerator order: the third name gives value 2.
            return static_cast<typename Node::ValueType>(found - std::begin(names));
        }

        template<typename Node>
        Node leafFrom(const YAML::Node &node)
        {
            using T = typename Node::ValueType;
            if constexpr(std::is_enum_v<T>)
            {
                return Node{ enumerator<Node>(node) };
            }
            else if constexpr(std::is_same_v<T, std::chrono::microseconds>)
            {
                // Read as a signed 64-bit count, then wrapped as microseconds.
                return Node{ std::chrono::microseconds{ scalar<std::int64_t>(node, Node::name) } };
            }
            else if constexpr(std::is_same_v<T, PointXYZ>)
            {
                const auto xyz = numbers<float, 3>(node, Node::name);
                return Node{ PointXYZ{ xyz[0], xyz[1], xyz[2] } };
            }
            else if constexpr(std::is_same_v<T, Range<double>>)
            {
                const auto bounds = numbers<double, 2>(node, Node::name);
                return Node{ Range<double>{ bounds[0], bounds[1] } };
            }
            else
            {
                return Node{ scalar<T>(node, Node::name) };
            }
        }

        std::string keyText(const YAML::Node &key)
        {
            if(!key.IsScalar())
            {
                fail(key, "Keys must be names");
            }
            return key.Scalar();
        }

        template<typename Group>
        void readGroup(const YAML::Node &node, Group &group);

        template<typename List>
        void readList(const YAML::Node &node, List &list)
        {
            using Element = std::decay_t<decltype(list.at(0))>;
            if(!node.IsSequence())
            {
                fail(node, fmt::format("{} must be a sequence", List::name));
            }
            for(const auto &item : node)
            {
                // Each element must be a map with a single key equal to the element type's name,
                // the shape writeMember writes.
                if(!item.IsMap() || item.size() != 1 || keyText(item.begin()->first) != Element::name)
                {
                    fail(item, fmt::format("Each element of {} must be a map with the one key {}", List::name, Element::name));
                }
                Element element;
                readGroup(item.begin()->second, element);
                // Elements are appended in file order, so the list keeps the file's order and
                // count.
                list.emplaceBack(std::move(element));
            }
        }

        template<typename Member>
        void readMember(const YAML::Node &node, Member &member)
        {
            // An empty value, as in a key with nothing after its colon, leaves the member unset
            // and no check runs.
            if(node.IsNull())
            {
                return; // an empty entry leaves the node unset
            }
            if constexpr(isLeaf<Member>)
            {
                try
                {
                    // Building the leaf runs its own value check, which may throw a range or
                    // enumerator error.
                    member = leafFrom<Member>(node);
                }
                catch(const SettingsFileError &)
                {
                    // Errors from scalar, numbers and enumerator already name their location and
                    // pass through unchanged.
                    throw;
                }
                catch(const std::exception &e)
                {
                    // Any other error is a leaf's own check; its message is kept and given the
                    // location of this node.
                    fail(node, Detail::messageOf(e)); // a value check: the node's own message
                }
            }
            else if constexpr(isList<Member>)
            {
                readList(node, member);
            }
            else
            {
                readGroup(node, member);
            }
        }

        template<typename Group>
        void readGroup(const YAML::Node &node, Group &group)
        {
            if(node.IsNull())
            {
                // A group key with no value leaves every member of the group unset.
                return;
            }
            if(!node.IsMap())
            {
                fail(node, fmt::format("{} must be a map", Group::name));
            }
            // Names already seen in this map, so a key that appears twice is rejected instead of
            // its second value silently replacing the first.
            std::vector<std::string> seen;
            for(const auto &entry : node)
            {
                const std::string key = keyText(entry.first);
                if(std::find(seen.begin(), seen.end(), key) != seen.end())
                {
                    fail(entry.first, fmt::format("Duplicate key \"{}\" in {}", key, Group::name));
                }
                seen.push_back(key);
                bool known = false;
                // forEachMember visits every member; known makes sure only the first one whose
                // name matches the key is read.
                forEachMember(group, [&](auto &member) {
                    if(!known && key == std::decay_t<decltype(member)>::name)
                    {
                        known = true;
                        readMember(entry.second, member);
                    }
                });
                if(!known)
                {
                    fail(entry.first, fmt::format("Unknown key \"{}\" in {}", key, Group::name));
                }
            }
        }
    } // namespace

    template<typename Root>
    std::string settingsToYaml(const Root &settings)
    {
        YAML::Emitter out;
        out << YAML::BeginMap << YAML::Key << Root::name << YAML::Value;
        writeGroupMap(out, settings);
        out << YAML::EndMap;
        if(!out.good())
        {
            throw std::runtime_error{ "Cannot write YAML: " + out.GetLastError() };
        }
        // The emitter's text has no trailing newline, so one is added to end the file's last line.
        return std::string{ out.c_str() } + "\n";
    }

    template<typename Root>
    Root settingsFromYaml(const std::string &text)
    {
        YAML::Node document;
        try
        {
            document = YAML::Load(text);
        }
        catch(const YAML::Exception &e)
        {
            // Parse errors carry their own mark, so they are located like every other error in the
            // file.
            throw SettingsFileError{ located(e.mark, e.msg) };
        }
        const std::string expected = fmt::format("A settings file is a map with the one root key \"{}\"", Root::name);
        // Exactly one entry is allowed at the top; an empty document or a scalar fails here as
        // well.
        if(!document.IsMap() || document.size() != 1)
        {
            fail(document, expected);
        }
        const auto root = document.begin();
        if(keyText(root->first) != Root::name)
        {
            // keyText has already checked that the key is a scalar, so Scalar() gives its text.
            fail(root->first, fmt::format("Unknown key \"{}\". {}", root->first.Scalar(), expected));
        }
        Root settings;
        readGroup(root->second, settings);
        return settings;
    }

    template<typename Root>
    Root loadSettingsFile(const std::string &path)
    {
        try
        {
            // readSmallFile refuses a file larger than maxSettingsFileSize before parsing it.
            return settingsFromYaml<Root>(readSmallFile(path, maxSettingsFileSize));
        }
        catch(const std::exception &e)
        {
            // Every failure, whether reading, parsing or a value check, reaches the caller as
            // std::runtime_error with the path in front.
            throw std::runtime_error{ fmt::format("Failed to load settings from \"{}\": {}", path, Detail::messageOf(e)) };
        }
    }

    template<typename Root>
    void saveSettingsFile(const Root &settings, const std::string &path)
    {
        try
        {
            writeFileAtomically(path, settingsToYaml(settings));
        }
        catch(const std::exception &e)
        {
            // The text of the whole chain, so the reason of a failed write is kept.
            throw std::runtime_error{ fmt::format("Failed to save settings to \"{}\": {}", path, Yarvo::toString(e)) };
        }
    }

    // The templates are defined only in this file, so these instantiations are what lets the
    // header's declarations link, and only for these two root types.
    template std::string settingsToYaml<Settings>(const Settings &);
    template std::string settingsToYaml<Settings2D>(const Settings2D &);
    template Settings settingsFromYaml<Settings>(const std::string &);
    template Settings2D settingsFromYaml<Settings2D>(const std::string &);
    template Settings loadSettingsFile<Settings>(const std::string &);
    template Settings2D loadSettingsFile<Settings2D>(const std::string &);
    template void saveSettingsFile<Settings>(const Settings &, const std::string &);
    template void saveSettingsFile<Settings2D>(const Settings2D &, const std::string &);
} // namespace Yarvo::Detail::SettingsTree
