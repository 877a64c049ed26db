/*
 * Declares this folder's types by name, enough for pointers and references without their full
 * headers.
 */
#pragma once

namespace Platform::Ipc {

class DesktopUrlOpener;
struct DesktopUrlOpenerOptions;
class IUrlOpener;
class InstanceLock;
struct LinkSendResult;
struct LocalLinkChannelOptions;
class LocalLinkListener;
class LocalLinkSender;
class RecordingUrlOpener;
struct UrlOpenResult;

}  // namespace Platform::Ipc
