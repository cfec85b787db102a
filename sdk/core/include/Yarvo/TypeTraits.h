#pragma once

namespace Yarvo::Detail::TypeTraits
{
    /// A tag that names a type without a value of it, to choose an overload or instantiation.
    template<typename T>
    struct TypeIdentity
    {
        using type = T;
    };
} // namespace Yarvo::Detail::TypeTraits
