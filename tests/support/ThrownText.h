#pragma once

#include "sdk/common/Exception.h"

#include <string>

namespace YarvoTest
{
    /// The text, with its nested chain, of the Exception that the call throws; "nothing thrown"
    /// when it returns.
    template<typename Exception, typename Call>
    std::string thrownText(Call call)
    {
        try
        {
            call();
        }
        catch(const Exception &e)
        {
            return Yarvo::toString(e);
        }
        return "nothing thrown";
    }
} // namespace YarvoTest
