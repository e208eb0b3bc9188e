// Runs before main. The data folder lives in the browser's persistent storage (IndexedDB): it is
// read back into memory before the game opens its settings, and WebApp copies it out after writes.
// The page's query string is the command line: ?scene=Woods&seed=7 is `--scene Woods --seed 7`.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/zorvik-data');
  FS.mount(IDBFS, {}, '/zorvik-data');
  addRunDependency('zorvik-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('zorvik: could not read the settings from the browser storage: ' + err);
    removeRunDependency('zorvik-data');
  });
});
if (typeof location !== 'undefined' && !Module.arguments) {
  Module.arguments = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    Module.arguments.push('--' + key);
    if (value !== '') Module.arguments.push(value);
  });
}
