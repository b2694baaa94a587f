// A file that a rename replaces is gone from its folder, as on Linux. The
// in-memory file system of this Emscripten keeps the replaced file in its
// table of names, found again under that name once the file renamed over it
// is deleted: a save made over another and then deleted from the page came
// back as the older one, to the game and to the page's storage alike.
(function () {
  const renameKeepingReplaced = FS.rename;
  const nodeAt = (path) => {
    try {
      return FS.lookupPath(path).node;
    } catch (e) {
      return null;  // nothing there yet
    }
  };
  FS.rename = (oldPath, newPath) => {
    const replaced = nodeAt(newPath);
    renameKeepingReplaced(oldPath, newPath);
    if (replaced && nodeAt(newPath) !== replaced) FS.destroyNode(replaced);
  };
})();
