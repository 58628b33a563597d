// Grouped lists (volumes and their chapters, setup categories and their setups): a section row per
// group, followed by the group's children only while the group is unfolded. Groups keep the order
// they come in, and so do the children of each group.

interface Group {
  id: string;
}
interface Child {
  parentId: string;
}

/** Children grouped by parent, each group in the order the children came in. */
export function childrenByParent<C extends Child>(children: readonly C[]): Map<string, C[]> {
  const groups = new Map<string, C[]>();
  for (const child of children) {
    const group = groups.get(child.parentId);
    if (group) group.push(child);
    else groups.set(child.parentId, [child]);
  }
  return groups;
}

export interface GroupedRowMakers<G, C, R> {
  /** The group's row, or undefined to leave the group and its children out. */
  section: (group: G, children: C[], unfold: boolean) => R | undefined;
  child: (child: C, group: G, siblings: C[]) => R;
}

export function groupedRows<G extends Group, C extends Child, R>(
  groups: readonly G[],
  children: readonly C[],
  unfoldedIds: readonly string[],
  make: GroupedRowMakers<G, C, R>,
): R[] {
  const byParent = childrenByParent(children);
  const rows: R[] = [];
  for (const group of groups) {
    const own = byParent.get(group.id) ?? [];
    const unfold = unfoldedIds.includes(group.id);
    const section = make.section(group, own, unfold);
    if (section === undefined) continue;
    rows.push(section);
    if (unfold) for (const child of own) rows.push(make.child(child, group, own));
  }
  return rows;
}

/** The words of a group's chapters together. */
export const wordsOf = (chapters: readonly { count: number }[]) => chapters.reduce((sum, chapter) => sum + chapter.count, 0);
