/*
 * Holds the per-serial-number calibration state of simulated cameras in one process-wide object
 * guarded by a single mutex. Tests script figures, board settings and failure bits through the
 * YarvoSim functions, and writing or resetting a correction stores or erases its timestamp.
 * Readers return copies taken under the lock, and clearCalibration empties every map.
 */
#include "sdk/core/src/calibration/CalibrationState.h"

#include <map>
#include <mutex>

namespace Yarvo::Detail::Calibration
{
    namespace
    {
        struct State
        {
            std::mutex mutex;
            std::map<std::string, YarvoSim::InfieldFigures> figures;
            std::map<std::string, Settings> boardSettings;
            // A bit mask per serial number, tested with CalibrationFailure values in isFailing.
            std::map<std::string, unsigned> failures;
            std::map<std::string, std::chrono::system_clock::time_point> corrections;
        };

        State &state()
        {
            // A function-local static, so it is built on first use, and that construction is
            // thread-safe.
            static State instance;
            return instance;
        }

        // Returns a copy, so the caller may use the value after the lock is released.
        template<typename Map>
        std::optional<typename Map::mapped_type> find(const Map &map, const std::string &key)
        {
            const auto it = map.find(key);
            return it == map.end() ? std::nullopt : std::optional<typename Map::mapped_type>{ it->second };
        }

        // nullopt removes the entry, so later finds give nullopt rather than a stale value.
        template<typename Map, typename Value>
        void setOrErase(Map &map, const std::string &key, const std::optional<Value> &value)
        {
            if(value)
            {
                map.insert_or_assign(key, *value);
            }
            else
            {
                map.erase(key);
            }
        }
    } // namespace

    YarvoSim::InfieldFigures scriptedFigures(const std::string &serialNumber)
    {
        std::lock_guard lock{ state().mutex };
        // A serial number with nothing scripted gets default-constructed figures.
        return find(state().figures, serialNumber).value_or(YarvoSim::InfieldFigures{});
    }

    std::optional<Settings> scriptedBoardSettings(const std::string &serialNumber)
    {
        std::lock_guard lock{ state().mutex };
        return find(state().boardSettings, serialNumber);
    }

    bool isFailing(const std::string &serialNumber, YarvoSim::CalibrationFailure failure)
    {
        std::lock_guard lock{ state().mutex };
        // An unscripted serial number counts as a mask of 0 and never fails.
        return (find(state().failures, serialNumber).value_or(0U) & failure) != 0U;
    }

    std::optional<std::chrono::system_clock::time_point> storedCorrection(const std::string &serialNumber)
    {
        std::lock_guard lock{ state().mutex };
        return find(state().corrections, serialNumber);
    }

    void storeCorrection(const std::string &serialNumber, std::optional<std::chrono::system_clock::time_point> writtenAt)
    {
        std::lock_guard lock{ state().mutex };
        setOrErase(state().corrections, serialNumber, writtenAt);
    }
} // namespace Yarvo::Detail::Calibration

namespace YarvoSim
{
    using namespace Yarvo::Detail::Calibration;

    void setInfieldFigures(const std::string &serialNumber, const InfieldFigures &figures)
    {
        std::lock_guard lock{ state().mutex };
        // Replaces any figures scripted earlier for this serial number.
        state().figures.insert_or_assign(serialNumber, figures);
    }

    void setCalibrationBoardSettings(const std::string &serialNumber, std::optional<Yarvo::Settings> settings)
    {
        std::lock_guard lock{ state().mutex };
        setOrErase(state().boardSettings, serialNumber, settings);
    }

    void setCameraCorrection(const std::string &serialNumber, std::optional<std::chrono::system_clock::time_point> writtenAt)
    {
        // Takes no lock here, because storeCorrection locks the same non-recursive std::mutex
        // itself.
        storeCorrection(serialNumber, writtenAt);
    }

    void setCalibrationFailures(const std::string &serialNumber, unsigned failures)
    {
        std::lock_guard lock{ state().mutex };
        // Overwrites the whole mask rather than adding bits to it.
        state().failures.insert_or_assign(serialNumber, failures);
    }

    void clearCalibration()
    {
        std::lock_guard lock{ state().mutex };
        state().figures.clear();
        state().boardSettings.clear();
        state().failures.clear();
        state().corrections.clear();
    }
} // namespace YarvoSim
