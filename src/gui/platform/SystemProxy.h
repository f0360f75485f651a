#pragma once

#include <QProcessEnvironment>
#include <QString>

// The proxy of the user's session: on Linux its proxy environment, presented in the per-scheme
// form of the Windows per-user proxy string so that one parser serves both.
namespace zandrel::gui {

// The proxy variables as "https=…;http=…;socks=…" in that order, each part only when set.
// `https_proxy` and `http_proxy` give the https and http entries; `all_proxy` gives a socks entry
// for a "socks4://" value and otherwise a second http entry that keeps its scheme. Each name is
// read lower-case first, then upper-case; an empty value counts as unset. Empty when none is set.
QString proxyStringFromEnvironment(const QProcessEnvironment& environment);

// The proxy URL named by a proxy string, either a per-scheme list ("https=…;http=…;socks=…": the
// https entry first, else the first http or socks entry) or a plain "host:port[;host:port…]"
// list (its first entry). "http://" is put in front of a value without a scheme. Empty for none.
QString proxyUrlFromProxyString(const QString& proxyString);

}  // namespace zandrel::gui
