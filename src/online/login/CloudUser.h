#pragma once
// The cloud platform's signed-in user.

#include <string>

namespace Kiro::Online {

struct CloudUser {
    std::string userId;       // names the save's node, "users/" + userId
    std::string displayName;  // the user name given at registration
    std::string email;
};

}  // namespace Kiro::Online
