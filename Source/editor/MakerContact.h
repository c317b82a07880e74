#pragma once

/** Where A6 owners reach the makers: shown in the credits and in the request that ends a tag
    hash export. One constant so the two never disagree. */
inline constexpr const char* makerContactAddress = "orvane@example.org";
