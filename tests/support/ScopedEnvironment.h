/*
 * Records each variable's value, or its absence, before changing it, and replays those records in
 * reverse when destroyed.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace YarvoTest
{
    /// Sets and unsets environment variables of the test process, and puts every one back as it
    /// was when the object goes out of scope.
    class ScopedEnvironment
    {
    public:
        ScopedEnvironment() = default;
        ScopedEnvironment(const ScopedEnvironment &) = delete;
        ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

        ~ScopedEnvironment()
        {
            // Reverse order restores the earliest record last, so a name changed twice ends at its
            // original value: set("A","1") then set("A","2") over an unset A records unset and
            // "1", and undoing gives "1", then unset.
            for(auto entry = m_previous.rbegin(); entry != m_previous.rend(); ++entry)
            {
                if(entry->second)
                {
                    setenv(entry->first.c_str(), entry->second->c_str(), 1);
                }
                else
                {
                    unsetenv(entry->first.c_str());
                }
            }
        }

        // Returns the object so calls can be chained.
        ScopedEnvironment &set(const std::string &name, const std::string &value)
        {
            remember(name);
            setenv(name.c_str(), value.c_str(), 1);
            return *this;
        }

        ScopedEnvironment &unset(const std::string &name)
        {
            remember(name);
            unsetenv(name.c_str());
            return *this;
        }

    private:
        void remember(const std::string &name)
        {
            const char *value = std::getenv(name.c_str());
            // A null from getenv becomes nullopt, so the destructor unsets the variable instead of
            // setting it empty.
            m_previous.emplace_back(name, value ? std::optional<std::string>{ value } : std::nullopt);
        }

        std::vector<std::pair<std::string, std::optional<std::string>>> m_previous;
    };
} // namespace YarvoTest
