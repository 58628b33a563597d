// The setup detail's edit state: the setup's name and description as edited, and one edited
// description per attribute, compared with what is stored.

export type Brief = string | null | undefined;

export interface SetupFields {
  name: string;
  brief?: Brief;
}

export interface StoredAttribute {
  id: string;
  brief?: Brief;
}

/** Edited attribute descriptions by attribute id; an attribute not yet edited holds its stored text. */
export type AttributeEdits = Readonly<Record<string, Brief>>;

/**
 * The edits for the attributes now listed: each keeps its edited text, or takes its stored
 * description when it has none yet (an attribute added while the screen is open).
 */
export function mergeAttributeEdits(edits: AttributeEdits, attributes: readonly StoredAttribute[]): AttributeEdits {
  return Object.fromEntries(attributes.map((attribute) => [attribute.id, attribute.id in edits ? edits[attribute.id] : attribute.brief]));
}

/**
 * Nothing to save: the names are equal, the edited description ("" when absent) equals the stored
 * one (an absent stored description stays absent, so it differs from ""), and every attribute's
 * edited description equals its stored one.
 */
export function isUnchanged(stored: SetupFields, edited: SetupFields, attributes: readonly StoredAttribute[], edits: AttributeEdits): boolean {
  return (
    stored.name === edited.name &&
    (edited.brief ?? '') === stored.brief &&
    attributes.every((attribute) => (attribute.id in edits ? edits[attribute.id] : attribute.brief) === attribute.brief)
  );
}

/** The attribute descriptions to write: only texts, since an untouched absent description has nothing to write. */
export function briefsToWrite(edits: AttributeEdits): Record<string, string> {
  return Object.fromEntries(Object.entries(edits).filter((entry): entry is [string, string] => typeof entry[1] === 'string'));
}
