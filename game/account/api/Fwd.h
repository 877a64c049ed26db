/*
 * Forward declarations let other headers name the account types without including their full
 * definitions.
 */
#pragma once

namespace Game::Account {

struct GeneratedUsername;
class IImagePicker;
class IProfilePictureSelectorService;
class ISignUpService;
class IUserDetailsService;
class SignUpAutoLoginHandler;
class SignUpService;
struct UserDetailsChangeResult;
class UserDetailsService;

}  // namespace Game::Account
