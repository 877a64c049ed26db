/*
 * Lets headers name the store types without including their full definitions.
 */
#pragma once

namespace Platform::SecureStore {

class FileSecureStore;
struct FileSecureStoreOptions;
class ISecureStore;
class MemorySecureStore;

}  // namespace Platform::SecureStore
