// One record class per table. They declare fields only: every write is a repository function.
import { Model } from '@nozbe/watermelondb';
import { date, field, readonly } from '@nozbe/watermelondb/decorators';
import { Tables } from './schema';

export abstract class BaseModel extends Model {
  @field('status') status!: number;
  @readonly @date('created_at') createdAt!: Date;
  @readonly @date('updated_at') updatedAt!: Date;
}

export abstract class NamedModel extends BaseModel {
  @field('name') name!: string;
  @field('sort') sort!: number;
  @field('parent_id') parentId!: string;
}

export class BookModel extends NamedModel {
  static table = Tables.book;
  @field('brief') brief!: string | null;
  @field('cover') cover!: string | null;
  @field('type') type!: number;
}

export class VolumeModel extends NamedModel {
  static table = Tables.volume;
  @field('brief') brief!: string | null;
}

export class ChapterModel extends NamedModel {
  static table = Tables.chapter;
  @field('count') count!: number;
}

export class ContentModel extends BaseModel {
  static table = Tables.content;
  @field('content') content!: string | null;
}

export class OutlineModel extends NamedModel {
  static table = Tables.outline;
  @field('content') content!: string | null;
}

export class SetupModel extends NamedModel {
  static table = Tables.setup;
  @field('brief') brief!: string | null;
}

export class StatisticsModel extends BaseModel {
  static table = Tables.statistics;
  @field('day') day!: string;
  @field('device') device!: string;
  @field('device_type') deviceType!: number;
  @field('input_device_type') inputDeviceType!: number;
  @field('count') count!: number;
  @field('time') time!: number;
  @field('thinking_time') thinkingTime!: number;
}

export class BackupModel extends Model {
  static table = Tables.backup;
  @field('record_id') recordId!: string;
  @readonly @date('created_at') createdAt!: Date;
  @field('content') content!: string | null;
}

export class SensitiveWordModel extends BaseModel {
  static table = Tables.sensitiveWords;
  @field('name') name!: string;
  @field('type') type!: string;
}

export class PreferenceModel extends BaseModel {
  static table = Tables.preference;
  @field('value') value!: string | null;
}

export class NoteModel extends NamedModel {
  static table = Tables.note;
  @field('color') color!: string;
  @field('images') images!: string | null;
  @field('type') type!: number;
}

/** In table order, as the database is given them. */
export const modelClasses = [
  BookModel,
  VolumeModel,
  ChapterModel,
  ContentModel,
  OutlineModel,
  SetupModel,
  StatisticsModel,
  BackupModel,
  SensitiveWordModel,
  PreferenceModel,
  NoteModel,
];
