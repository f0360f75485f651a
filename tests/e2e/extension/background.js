// The browser's side of the end-to-end test: talks to the native host through one port and reports
// every reply to the test's HTTP server, where the test reads them back in order.
// config.json is written into the copied folder by the test before the browser starts:
// {"server": "http://127.0.0.1:<port>", "scenario": "download" | "start", "file": <link>, "filename": <name>}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  const config = await (await fetch(chrome.runtime.getURL("config.json"))).json();
  const report = (step, reply) =>
    fetch(`${config.server}/report?step=${step}&reply=${encodeURIComponent(JSON.stringify(reply))}`);

  const port = chrome.runtime.connectNative("com.zandrel.native");
  // The host answers one request at a time, in order, so replies are matched first in, first out.
  const waiting = [];
  port.onMessage.addListener((message) => waiting.shift()?.(message));
  port.onDisconnect.addListener(() =>
    report("disconnected", {error: chrome.runtime.lastError ? chrome.runtime.lastError.message : ""}));
  const ask = (message) => new Promise((resolve) => {
    waiting.push(resolve);
    port.postMessage(message);
  });
  const step = async (name, message) => {
    const reply = await ask(message);
    await report(name, reply);
    return reply;
  };

  if (config.scenario === "start") {
    await step("open_manager", {action: "open_manager"});
    await step("ping", {action: "ping"});
    return;
  }

  await step("ping", {action: "ping"});
  await step("get_downloads", {action: "get_downloads"});
  await step("add_download", {action: "add_download", url: config.file, filename: config.filename, type: "link"});
  // The user confirms the download in the program; then it runs to its end.
  for (let i = 0; i < 600; ++i) {
    const list = await ask({action: "get_downloads"});
    const done = (list.downloads || []).find((d) => d.state === 5);
    if (done) {
      await step("get_status", {action: "get_status", id: done.id});
      await step("open_manager", {action: "open_manager"});
      return;
    }
    await sleep(100);
  }
  await report("timeout", await ask({action: "get_downloads"}));
}

main().catch((error) => console.error(error));
